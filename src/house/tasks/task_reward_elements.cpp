#include "house/tasks/task_reward_elements.h"

#include <array>

#include "app/labels/item_counter.h"
#include "core/collections.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "house/ports.h"
#include "house/rooms/items/item_pop_up.h"
#include "platform/log.h"
#include "platform/random.h"
#include "profile/current_user.h"

namespace lark {
namespace {

struct Present {
    ItemID item;
    Sprite TaskRewardElements::* picture;
    std::string_view logLine;
};

constexpr std::array kPresents{
    Present{ItemID::firework, &TaskRewardElements::firework, "Giving player a firework"},
    Present{ItemID::glove, &TaskRewardElements::hammer, "Giving player a hammer"},
    Present{ItemID::tornado, &TaskRewardElements::tornado, "Giving player a tornado"},
    Present{ItemID::life, &TaskRewardElements::life, "Giving player a life"},
    Present{ItemID::extramoves, &TaskRewardElements::extramoves, "Giving player extra moves"},
    Present{ItemID::surprise, &TaskRewardElements::surprise, "Giving player a surprise"},
};

/// A player with this many lives gets something else.
constexpr int kEnoughLives = 5;
constexpr float kShownSeconds = 1;

Present Draw() {
    const bool wantsLife = CurrentUser::main()[ItemID::life] < kEnoughLives;
    for (;;) {
        const Present present = Utils::GetRandom(kPresents);
        if (present.item != ItemID::life || wantsLife) return present;
    }
}

}  // namespace

void TaskRewardElements::Describe(Description<TaskRewardElements>& type) {
    type.Field("reward", &TaskRewardElements::reward)
        .Field("icon", &TaskRewardElements::icon)
        .Field("anim", &TaskRewardElements::anim)
        .Field("firework", &TaskRewardElements::firework)
        .Field("hammer", &TaskRewardElements::hammer)
        .Field("tornado", &TaskRewardElements::tornado)
        .Field("life", &TaskRewardElements::life)
        .Field("extramoves", &TaskRewardElements::extramoves)
        .Field("surprise", &TaskRewardElements::surprise)
        .Action("RandomTaskPrice", &TaskRewardElements::RandomTaskPrice);
}

void TaskRewardElements::RandomTaskPrice() {
    // The design popup's Accept gives the present, and also keeps a free change of design and answers a second tap
    // as the popup slides away: only the Accept of a purchase earns one.
    if (const auto* popUp = Scenes::Find<ItemPopUp>(); popUp && !popUp->tryingToPurchase) return;
    const Present present = Draw();
    Log::Info("{}", present.logLine);
    // The Accept that follows writes the profile with its task, and the present with it.
    house_ports::grantItem(present.item, 1);
    ItemCounter::RefreshAll();
    icon->sprite = this->*present.picture;
    showing_.Stop();
    showing_ = StartSequence(ShowReward());
}

Sequence TaskRewardElements::ShowReward() {
    reward->SetActive(true);
    anim->Play("TaskRewardAnimation");
    co_await Seconds(kShownSeconds);
    reward->SetActive(false);
}

}  // namespace lark
