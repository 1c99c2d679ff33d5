/*
 * Trades a surprise for a random prize. The trade is booked and saved at once, and the picture
 * that follows is only for show: it springs out, waits, flies to its target and is destroyed.
 * `reward_` holds the one picture, shared by the opening, the sequence and the disabling.
 */
#include "match3/pieces/boosters/ui/surprise_draw.h"

#include "engine/animation/tween.h"
#include "engine/scene/description.h"
#include "engine/ui/image.h"
#include "match3/pieces/boosters/booster.h"
#include "platform/random.h"
#include "profile/current_user.h"

namespace lark {
namespace {

constexpr Pace kSpring{0.35f, EasingFunctions::easeOutBack};
constexpr float kShowSeconds = 0.65f;
constexpr Pace kFlight{0.5f, EasingFunctions::easeInQuad};
/// Above the button, in screen units.
constexpr Vec2 kShowPlace{0, 300};
constexpr float kShowScale = 2;

}  // namespace

void SurpriseDraw::Describe(Description<SurpriseDraw>& type) {
    type.Field("prizes", &SurpriseDraw::prizes)
        .Field("RewardPrefab", &SurpriseDraw::RewardPrefab)
        .Field("Referece", &SurpriseDraw::Referece);
}

Handle<IBooster> SurpriseDraw::Open() {
    const Handle<IBooster> prize = Random().Pick(prizes);
    CurrentUser& user = CurrentUser::main();
    user.Add(ItemID::surprise, -1);
    user.Add(prize->itemID, 1);
    user.Save();

    StopSequences();
    // The sequence just stopped would have destroyed its picture at the end, so a second opening
    // during the flight has to do it here.
    if (reward_) reward_->Destroy();
    Image& picture = Instantiate(*RewardPrefab, &object());
    picture.sprite = prize->icon;
    reward_ = picture.object();
    StartSequence(RewardCoroutine());
    return prize;
}

Sequence SurpriseDraw::RewardCoroutine() {
    Transform& place = reward_->transform();
    co_await Tween(kSpring, [&](float t) {
        place.position = kShowPlace * t;
        place.SetScale(kShowScale * t);
    });
    co_await Seconds(kShowSeconds);

    const Vec2 start = place.WorldPosition();
    co_await Tween(kFlight, [&](float t) {
        // The target's place is read anew at each step, so the picture still ends on it if it
        // moves meanwhile. The scale goes from 2 to 0 on the way.
        place.SetWorldPosition(Lerp(start, Referece->transform().WorldPosition(), t));
        place.SetScale(kShowScale * (1 - t));
    });
    reward_->Destroy();
}

void SurpriseDraw::OnDisable() {
    if (reward_) reward_->Destroy();
}

}  // namespace lark
