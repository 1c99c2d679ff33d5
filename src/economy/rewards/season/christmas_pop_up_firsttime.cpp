#include "economy/rewards/season/christmas_pop_up_firsttime.h"

#include "app/pages/ui_assistant.h"
#include "core/locator.h"
#include "economy/rewards/season/christmas_gift_system.h"
#include "economy/rewards/wheel/spin_wheel.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "house/story/conversation_stage.h"
#include "house/story/new_conversation_manager.h"
#include "profile/current_user.h"
#include "profile/prefs.h"

namespace lark {
namespace {

constexpr float kDelaySeconds = 3;

}  // namespace

void ChristmasPopUpFirsttime::Describe(Description<ChristmasPopUpFirsttime>& type) {
    type.Field("_conversationCanvas", &ChristmasPopUpFirsttime::_conversationCanvas)
        .Field("_christmasPopUp", &ChristmasPopUpFirsttime::_christmasPopUp);
}

void ChristmasPopUpFirsttime::OnStart() {
    StartSequence(AnnounceLater());
}

Sequence ChristmasPopUpFirsttime::AnnounceLater() {
    co_await Seconds(kDelaySeconds);
    // Its page would hide the wheel's in mid-turn, and stop the prize that flies.
    co_await While([] {
        const SpinWheel* wheel = Scenes::Find<SpinWheel>();
        return wheel && wheel->IsActiveAndEnabled();
    });
    Announce();
}

void ChristmasPopUpFirsttime::Announce() {
    // The house's opening talks on a screen of its own, over the chain's.
    const NewConversationManager* opening = Locator::Get<NewConversationManager>();
    const bool talking =
        _conversationCanvas->IsActive() || (opening && conversation_stage::IsShowing(opening->dialogueCanvas));
    if (talking || Prefs::ChristmasPopUpShowed.Get() != 0 || CurrentUser::main().currentLevel <= 1) return;
    // Out of season it would send the player looking for a gift that is not there, and be spent for the next season.
    if (!Require<Corvale::GiftGiver::ChristmasGiftSystem>().IsInSeason()) return;
    Prefs::ChristmasPopUpShowed.Set(1);
    UIAssistant::main->ShowPage(_christmasPopUp->name);
}

}  // namespace lark
