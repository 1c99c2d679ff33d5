#include "economy/rewards/xp_manager.h"

#include "app/sound/audio_assistant.h"
#include "core/localization_assistant.h"
#include "economy/rewards/grant.h"
#include "economy/rewards/icon_flight.h"
#include "engine/animation/tween.h"
#include "engine/scene/description.h"
#include "engine/ui/image.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/text.h"
#include "house/tasks/experience.h"

namespace lark {
namespace {

using experience::kPointsKey;
using experience::kShownKey;
using platform::Store;

/// A float that holds a whole number.
constexpr std::string_view kLevelKey = "CurrentXPLevel";
/// The highest level whose middle reward has been paid.
constexpr std::string_view kMiddlePaidKey = "XPMiddleRewardLevel";

constexpr float kLevelPoints = 100;
constexpr float kMiddlePoints = 50;
constexpr float kRunSeconds = 1;
constexpr float kLevelPunch = 2.5f;
constexpr float kLevelPunchSeconds = 1.5f;

float CurrentXP() {
    return Store::Get().GetFloat(kPointsKey);
}

int CurrentXPLevel() {
    return std::max(static_cast<int>(Store::Get().GetFloat(kLevelKey, 1)), 1);
}

bool IsMiddlePaid() {
    return Store::Get().GetInt(kMiddlePaidKey) >= CurrentXPLevel();
}

bool HasNewPoints() {
    return Store::Get().GetInt(kShownKey, 1) == 0;
}

void StoreDefaults() {
    Store& store = Store::Get();
    store.SetFloat(kPointsKey, CurrentXP());
    store.SetFloat(kLevelKey, static_cast<float>(CurrentXPLevel()));
    if (store.HasKey(kMiddlePaidKey)) return;
    // Older installations did not note it: they had paid if the bar had been seen beyond the middle.
    const bool wasPassed = !HasNewPoints() && CurrentXP() > kMiddlePoints;
    store.SetInt(kMiddlePaidKey, CurrentXPLevel() - (wasPassed ? 0 : 1));
}

}  // namespace

void XPManager::Point::Describe(Description<Point>& type) {
    type.Field("Rewards", &Point::Rewards);
}

void XPManager::Describe(Description<XPManager>& type) {
    type.Field("SliderBar", &XPManager::SliderBar)
        .Field("txt_Level", &XPManager::txt_Level)
        .Field("txt_Percentage", &XPManager::txt_Percentage)
        .Field("Reward1", &XPManager::Reward1)
        .Field("Reward2", &XPManager::Reward2)
        .Field("ListOfLevels", &XPManager::ListOfLevels)
        .Field("rewardTemplate", &XPManager::rewardTemplate)
        .Field("EndReferece", &XPManager::EndReferece);
}

void XPManager::OnEnable() {
    StoreDefaults();
    ShowLevel();
    if (HasNewPoints() || CurrentXP() >= kLevelPoints) {
        StartSequence(BarAnim());
    } else {
        ShowPoints(CurrentXP());
    }
}

void XPManager::OnDisable() {
    txt_Level->transform().SetScale(1);
    for (IconFlight& flight : Alive(std::exchange(flights_, {}))) flight.object().Destroy();
}

Sequence XPManager::BarAnim() {
    AudioAssistant::Shot("Upgrade");
    while (CurrentXP() >= kLevelPoints) {
        co_await RunTo(kLevelPoints);
        LevelUp();
    }
    co_await RunTo(CurrentXP());
    Store::Get().SetInt(kShownKey, 1);
}

Sequence XPManager::RunTo(float points) {
    const float previousXP = SliderBar->value;
    co_await Tween({kRunSeconds, EasingFunctions::easeInOutSine}, [&](float t) {
        ShowPoints(std::lerp(previousXP, points, t));
        if (SliderBar->value > kMiddlePoints && !IsMiddlePaid()) PayMiddleReward();
    });
}

void XPManager::ShowPoints(float points) {
    SliderBar->value = points;
    SliderBar->Jump();
    txt_Percentage->text = fmt::format("{:.0f}%", points);
}

void XPManager::ShowLevel() {
    const int level = CurrentXPLevel();
    txt_Level->text = fmt::format("{} {}", Phrase("xp/level"), level);
    Reward1->sprite = IconOf(RewardOf(level, 0));
    Reward2->sprite = IconOf(RewardOf(level, 1));
    Reward1->object().parent()->SetActive(!IsMiddlePaid());
    Reward2->object().parent()->SetActive(true);
}

void XPManager::PayMiddleReward() {
    Store::Get().SetInt(kMiddlePaidKey, CurrentXPLevel());
    Grant(RewardOf(CurrentXPLevel(), 0));
    FlyReward(*Reward1);
}

void XPManager::LevelUp() {
    const int finished = CurrentXPLevel();
    Store::Get().SetFloat(kPointsKey, CurrentXP() - kLevelPoints);
    Store::Get().SetFloat(kLevelKey, static_cast<float>(finished + 1));
    Grant(RewardOf(finished, 1));
    FlyReward(*Reward2);

    ShowPoints(0);
    ShowLevel();
    StartSequence(PunchScale(txt_Level->object(), kLevelPunch, kLevelPunchSeconds));
    AudioAssistant::Shot("LevelUp");
}

void XPManager::FlyReward(const Image& icon) {
    flights_.emplace_back(rewardTemplate->LaunchCopy(icon.sprite, icon.object(), *EndReferece));
    icon.object().parent()->SetActive(false);
    AudioAssistant::Shot("Bubble");
}

ItemID XPManager::RewardOf(int level, size_t index) const {
    return ListOfLevels.at(std::min(static_cast<size_t>(level), ListOfLevels.size()) - 1).Rewards.at(index);
}

}  // namespace lark
