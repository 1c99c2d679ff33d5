/*
 * Runs the wheel's page: it spends a spin, has SpinWheelAssistant draw the prize, and turns the
 * wheel until it stops on that prize's sector. Spin starts RunSpin, which waits for the button
 * press and then for SpendSpin, which in turn waits for SpeedUp and StopAt. `spinnig` keeps a
 * second run from starting meanwhile. The page also counts and shows the day's video offers
 * whenever it opens, a run ends or new spins arrive.
 */
#include "economy/rewards/wheel/spin_wheel.h"

#include "app/labels/item_counter.h"
#include "app/ports.h"
#include "core/analytics_ports.h"
#include "economy/rewards/wheel/spin_whell_item.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "house/rooms/header/hud_element.h"
#include "platform/random.h"
#include "platform/store.h"
#include "profile/current_user.h"
#include "profile/ports.h"
#include "profile/prefs.h"
#include "profile/time/online_time_manager.h"

namespace lark {
namespace {

constexpr std::string_view kOfferDateKey = "DateLimitationSpinWheel";
constexpr StoredInt kOffersToday{"DateTimeCountsSpinWheel"};
constexpr int kOffersADay = 3;

constexpr float kFullSpeedSeconds = 2;
constexpr float kBrakingDegrees = 720;
/// In sectors from the middle: anywhere on the sector.
constexpr float kFarthestStop = 0.5f;

bool HasSpin() {
    return CurrentUser::main()[ItemID::spin] > 0;
}

/// Until the network has told the date, the last day's count stands.
int VideoOffersToday() {
    platform::Store& store = platform::Store::Get();
    const std::string& today = OnlineTimeManager::OnlyDate;
    // The first date ever seen is only noted and does not reset the count. Later a different date
    // does: 3 offers stored for yesterday become 0 today.
    if (!today.empty() && !store.HasKey(kOfferDateKey)) store.SetString(kOfferDateKey, today);
    if (!today.empty() && store.GetString(kOfferDateKey) != today) {
        store.SetString(kOfferDateKey, today);
        kOffersToday.Set(0);
    }
    if (!store.HasKey(kOffersToday.key)) kOffersToday.Set(0);
    return kOffersToday.Get();
}

}  // namespace

void SpinWheel::Describe(Description<SpinWheel>& type) {
    type.Field("spinButton", &SpinWheel::spinButton)
        .Field("closeBtn", &SpinWheel::closeBtn)
        .Field("wheel", &SpinWheel::wheel)
        .Field("sectorTemplate", &SpinWheel::sectorTemplate)
        .Field("notEnoughSpins", &SpinWheel::notEnoughSpins)
        .Field("rewardedSpinButton", &SpinWheel::rewardedSpinButton)
        .Field("rewardedSpinTimer", &SpinWheel::rewardedSpinTimer)
        .Field("bottomDeep", &SpinWheel::bottomDeep)
        .Field("adButton", &SpinWheel::adButton)
        .Field("comebacklater", &SpinWheel::comebacklater)
        .Field("sound", &SpinWheel::sound)
        .Action("Spin", &SpinWheel::Spin)
        .Action("AdButtonStatus", &SpinWheel::AdButtonStatus)
        .Action("RewardedRefresh", &SpinWheel::RewardedRefresh);
}

void SpinWheel::OnCreate() {
    BuildSectors();
    spinButton->onClick.Add(*this, &SpinWheel::Spin);
    rewardedSpinButton->onClick.Add(*this, [](SpinWheel&) { CurrentUser::main().rewardedSpin.Get(); });
    ItemCounter::refresh.Add(*this, &SpinWheel::NoticeNewSpins);
}

void SpinWheel::BuildSectors() {
    // Writes the position into the shared reward as well as the sector, because SpendSpin finds
    // the sector in `items` by the drawn reward's `index`.
    for (SpinWheelAssistant::Reward& reward : SpinWheelAssistant::main->rewards) {
        SpinWhellItem& sector = Instantiate(*sectorTemplate, wheel.get());
        sector.index = reward.index = static_cast<int>(items.size());
        sector.object().name = fmt::format("Item#{}", sector.index);
        sector.SetInfo(reward);
        items.emplace_back(sector);
    }
}

void SpinWheel::OnEnable() {
    wheel->transform().rotation = CosmeticRandom().Range(0.f, 360.f);
    // Read while the button is at rest. Every press scales from this value, and OnDisable puts it
    // back.
    rt = spinButton->transform().scale;
    AdButtonStatus();
}

void SpinWheel::OnDisable() {
    // Another page may cut a turn short.
    spinButton->transform().scale = rt;
    // RunSpin resets these two at its end, which a turn that was cut short does not reach. A
    // `spinnig` left true would make Spin ignore the button.
    closeBtn->interactable = true;
    spinnig = false;
}

void SpinWheel::AdButtonStatus() {
    const int offers = VideoOffersToday();
    if (HasSpin()) {
        HudElement::SetShown(adButton, false);
        if (offers >= kOffersADay) HudElement::SetShown(comebacklater, true);
    } else if (offers < kOffersADay) {
        // An offer counts when it is shown, not when it is watched: opening the page without a
        // spin uses one, and a failed press on the spin button uses the next. At 3 neither object
        // is touched, so the third offer's button stays up.
        kOffersToday.Set(offers + 1);
        HudElement::SetShown(adButton, true);
        HudElement::SetShown(comebacklater, false);
    }
}

/// Takes the offer away once its video has paid; it would pay without end otherwise.
void SpinWheel::NoticeNewSpins() {
    // Both tests matter: a refresh also reaches this page while it is closed, and without a spin
    // AdButtonStatus would use up an offer at each refresh.
    if (IsActiveAndEnabled() && HasSpin()) AdButtonStatus();
}

// The button and the timer take each other's place. The button may be visible and still not
// respond, when no ad is ready.
void SpinWheel::RewardedRefresh() {
    const bool isAvailable = CurrentUser::main().rewardedSpin.IsAvailable();
    HudElement::SetShown(rewardedSpinButton->object(), isAvailable);
    rewardedSpinButton->interactable = profile_ports::readyRewardedAds() > 0;
    HudElement::SetShown(rewardedSpinTimer, !isAvailable);
}

Sequence SpinWheel::ReenableCloseButton() {
    co_await Seconds(2);
    closeBtn->interactable = true;
}

void SpinWheel::Spin() {
    if (!spinnig) StartSequence(RunSpin());
}

Sequence SpinWheel::RunSpin() {
    spinnig = true;
    const bool hasSpin = HasSpin();
    analytics::Event("Spin Wheel Pressed", {hasSpin ? "Success:True" : "Success:False"});
    sound->Play(hasSpin ? "ButtonSuccess" : "ButtonFailed");
    co_await PressButton(hasSpin);

    // The cloud's profile may have taken this one's place during the press.
    if (hasSpin && HasSpin()) {
        co_await SpendSpin();
    } else {
        notEnoughSpins->Play(notEnoughSpins->defaultClip);
    }

    spinnig = false;
    app_ports::refreshHouseHeader();
    closeBtn->interactable = true;
    // Comes last, when the spin has been spent or refunded, so that the offer follows what the
    // player has now.
    AdButtonStatus();
}

/// Ends when the button is down. It rises by itself.
Sequence SpinWheel::PressButton(bool hasSpin) {
    // Stops the rise of an earlier press, or two sequences would pull the scale in opposite
    // directions.
    buttonMotion_.Stop();
    // With a spin the button sinks to 80% and rises at a fifth of the speed; without one it sinks
    // to 95% and rises as fast as it sank.
    co_await ScaleButton(rt * (hasSpin ? 0.8f : 0.95f), 1);
    buttonMotion_ = StartSequence(ScaleButton(rt, hasSpin ? 0.2f : 1));
}

Sequence SpinWheel::ScaleButton(Vec2 scale, float speed) {
    Vec2& own = spinButton->transform().scale;
    // The exact comparison ends the loop because MoveTowards lands on its goal and does not pass
    // it.
    while (own != scale) {
        own = MoveTowards(own, scale, Time::Delta(Timebase::Real) * 3 * speed);
        co_await NextFrame();
    }
}

Sequence SpinWheel::SpendSpin() {
    closeBtn->interactable = false;
    // Taken before the draw and given back below when no prize comes out, so a failed draw costs
    // nothing.
    CurrentUser::main().Add(ItemID::spin, -1);
    ItemCounter::RefreshAll();
    const SpinWheelAssistant::Reward* prize = SpinWheelAssistant::main->EmitReward();
    if (!prize) {
        CurrentUser::main().Add(ItemID::spin, 1);
        co_return ItemCounter::RefreshAll();
    }

    // From here on only the sector's number is needed; the prize itself has been granted by
    // EmitReward.
    const int sector = prize->index;
    co_await SpeedUp();
    co_await StopAt(sector);
    items[sector]->Rewarded(*bottomDeep);
    ItemCounter::RefreshAll();
    profile_ports::saveOnlineFromHouse();
}

Sequence SpinWheel::SpeedUp() {
    float velocity = 0;
    for (float atFullSpeed = 0; atFullSpeed < kFullSpeedSeconds;) {
        const float delta = Time::Delta(Timebase::Real);
        // Time counts only at full speed. Speed grows by its maximum each second, so it takes
        // about 1 s to reach 500 and then 2 s more: some 3 s in all.
        if (velocity == spinningMaxVelocity) atFullSpeed += delta;
        velocity = MoveTowards(velocity, spinningMaxVelocity, spinningMaxVelocity * delta);
        TurnTo(wheel->transform().rotation - velocity * delta, velocity);
        co_await NextFrame();
    }
}

Sequence SpinWheel::StopAt(int sector) {
    const float place = static_cast<float>(sector) + CosmeticRandom().Range(-kFarthestStop, kFarthestStop);
    // TurnTo has left the rotation within one turn of zero, so braking covers at least two full
    // turns. From 90 degrees to a place of 2.25 it is 90 + 720 degrees and 2.25 sectors more.
    const float target = -kBrakingDegrees - place * SpinWheelAssistant::kSectorDegrees;
    float velocity = spinningMaxVelocity;
    // The angle is kept here without wrapping, because the wheel's own rotation is wrapped by
    // TurnTo and could never equal a negative target.
    for (float angle = wheel->transform().rotation; angle != target;) {
        const float delta = Time::Delta(Timebase::Real);
        // Aims for a speed equal to the degrees left plus 1: full speed beyond 499 degrees, 101
        // with 100 left. The 1 keeps the wheel from creeping ever slower just short of the target.
        const float wanted = std::min(spinningMaxVelocity, std::abs(angle - target) + 1);
        velocity = MoveTowards(velocity, wanted, (velocity + 5) * delta);
        angle = MoveTowards(angle, target, velocity * delta);
        TurnTo(angle, velocity);
        co_await NextFrame();
    }
}

void SpinWheel::TurnTo(float degrees, float velocity) {
    wheel->transform().rotation = Repeat(degrees, 360);
    // Time since the last tick times speed is roughly the degrees turned. At 500 degrees a second
    // a tick needs more than 0.04 s, and a slower wheel ticks less often.
    if ((Time::RealNow() - lastTime) * velocity <= soundRate) return;
    lastTime = Time::RealNow();
    sound->Play("Tick");
}

}  // namespace lark
