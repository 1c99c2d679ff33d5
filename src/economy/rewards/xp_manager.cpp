#include "economy/rewards/xp_manager.h"

#include "app/sound/audio_assistant.h"
#include "economy/rewards/icon_flight.h"
#include "engine/run_reset.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "engine/sequence/time.h"
#include "engine/ui/image.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/text.h"
#include "house/tasks/experience.h"
#include "match3/pieces/boosters/booster.h"
#include "profile/current_user.h"

namespace lark {
namespace {

using experience::kPointsKey;
using experience::kShownKey;
using platform::Store;

/// A float that holds a whole number.
constexpr std::string_view kLevelKey = "CurrentXPLevel";

constexpr float kLevelPoints = 100;
constexpr float kMiddlePoints = 50;
/// The middle reward is paid while the bar is between these.
constexpr float kMiddleEnd = 55;
constexpr float kLevelPunch = 2.5f;
constexpr float kLevelPunchSeconds = 1.5f;
/// Of scaled time, from a reward's start.
constexpr float kFlightSeconds = 1.25f;
constexpr float kDecorationSeconds = 0.25f;

/// Where the last bar stood, in any scene of this run: a bar in a new scene starts at 0, and must not pay again a
/// middle that an earlier one has passed.
struct {
    float level = 0;
    float value = 0;
} lastBar;
const RunReset kForgetLastBar{[] { lastBar = {}; }};

}  // namespace

void XPManager::Point::Describe(Description<Point>& type) {
    type.Field("Rewards", &Point::Rewards);
}

void XPManager::PointList::Describe(Description<PointList>& type) {
    type.Field("Level", &PointList::Level);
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
    Store& store = Store::Get();
    PreviousXP = SliderBar->value;
    Rewarded2 = false;
    if (!store.HasKey(kPointsKey)) store.SetFloat(kPointsKey, 0);
    if (!store.HasKey(kLevelKey)) store.SetFloat(kLevelKey, 1);
    CurrentXP = store.GetFloat(kPointsKey);
    CurrentXPLevel = store.GetFloat(kLevelKey);
    // A bar that already stands past the middle, here or in an earlier scene, paid its middle reward when it got there.
    Rewarded1 = PreviousXP > kMiddlePoints || (lastBar.level == CurrentXPLevel && lastBar.value > kMiddlePoints);

    if (store.HasKey(kShownKey)) {
        if (store.GetInt(kShownKey) == 0) {
            StartSequence(BarAnim(CurrentXP, CurrentXPLevel));
        } else if (store.GetInt(kShownKey) == 1) {
            ShowPreviousStats();
        }
    }
    ShowRewards(static_cast<int>(CurrentXPLevel));
}

void XPManager::OnDisable() {
    txt_Level->transform().SetScale(1);  // Its punch may have been cut short.
    if (P) P->Destroy();
}

void XPManager::ShowPreviousStats() {
    txt_Level->text = fmt::format("LVL. {}", CurrentXPLevel);
    SliderBar->value = std::min(CurrentXP, SliderBar->maxValue);
    SliderBar->Jump();
    const float value = SliderBar->value;
    lastBar = {CurrentXPLevel, value};
    txt_Percentage->text = static_cast<int>(value) < 102 ? fmt::format("{:.0f}%", value) : "100%";
    Reward1->object().parent()->SetActive(value <= kMiddlePoints);
    Reward2->object().parent()->SetActive(value <= 99);
}

Sequence XPManager::BarAnim(float /*XP*/, float Level) {
    Store& store = Store::Get();
    int level = static_cast<int>(Level);
    bool upgradePlayed = false;
    bool levelledUp = false;
    // A fixed step is `Time::kFixedStep` of game time, so the bar lands between 50 and 55 at any frame rate. One step
    // more at e = 1 lands it on the stored points, and a bar that lands on exactly 100 takes its level-up in the step
    // after: otherwise points brought to exactly 100 left the bar full with no level-up until the next task. A showing
    // takes one level: a bar full again after it keeps the points for the next showing, which were lost otherwise.
    bool landed = false;
    for (float e = 0; !landed || (SliderBar->value == kLevelPoints && !levelledUp); e += Time::kFixedStep) {
        landed = e >= 1;
        if (!upgradePlayed && SliderBar->value > 0) {
            upgradePlayed = true;
            AudioAssistant::Shot("Upgrade");
        }
        if (SliderBar->value == kLevelPoints && !levelledUp) {
            store.SetFloat(kPointsKey, store.GetFloat(kPointsKey) - kLevelPoints);
            PreviousXP = 0;
            levelledUp = true;
            const float next = store.GetFloat(kLevelKey) + 1;
            store.SetFloat(kLevelKey, next);
            StartSequence(PunchScale(txt_Level->object(), kLevelPunch, kLevelPunchSeconds));
            txt_Level->text = fmt::format("LVL. {}", next);
            ShowRewards(static_cast<int>(next));
            Reward1->object().parent()->SetActive(true);
            Reward2->object().parent()->SetActive(true);
            AudioAssistant::Shot("LevelUp");
            if (!Rewarded2) {
                Rewarded2 = true;
                const IBooster& reward = RewardOf(level, 1);
                CurrentUser::main().Add(reward.itemID, 1);
                FlyReward(reward, 1);
                // The new level's middle is still to come in this showing.
                level = static_cast<int>(store.GetFloat(kLevelKey));
                Rewarded1 = false;
            }
        }
        SliderBar->value =
            std::min(std::lerp(PreviousXP, store.GetFloat(kPointsKey), std::min(e, 1.f)), SliderBar->maxValue);
        SliderBar->Jump();
        lastBar = {store.GetFloat(kLevelKey), SliderBar->value};
        if (SliderBar->value > kMiddlePoints && SliderBar->value < kMiddleEnd && !Rewarded1) {
            Rewarded1 = true;
            const IBooster& reward = RewardOf(level, 0);
            CurrentUser::main().Add(reward.itemID, 1);
            FlyReward(reward, 0);
        }
        if (SliderBar->value <= 101) txt_Percentage->text = fmt::format("{:.0f}%", SliderBar->value);
        co_await NextFixedStep();
    }
    store.SetInt(kShownKey, 1);
}

void XPManager::ShowRewards(int level) {
    Reward1->sprite = RewardOf(level, 0).icon;
    Reward2->sprite = RewardOf(level, 1).icon;
}

void XPManager::FlyReward(const IBooster& reward, int pos) {
    const Image& slot = pos == 1 ? *Reward2 : *Reward1;
    t = slot.object().parent();
    t->SetActive(false);
    Object& copy = rewardTemplate->Instantiate(&SliderBar->object());
    copy.transform().SetWorldPosition(t->transform().WorldPosition());
    copy.FindChild("Icon")->Require<Image>().sprite = reward.icon;
    P = copy;
    AudioAssistant::Shot("Bubble");
    StartSequence(PunchScale(P, kLevelPunch, kLevelPunchSeconds));
    StartSequence(MoveReward(P));
}

/// Speeds up by a fifth of a world unit a step for each second, loses its decoration and fades away.
Sequence XPManager::MoveReward(Handle<Object> flying) {
    const float unit = Scenes::ArtPerUnit();
    for (float e = 0; e < kFlightSeconds && flying; e += Time::kFixedStep) {
        Transform& body = flying->transform();
        body.SetWorldPosition(MoveTowards(body.WorldPosition(), AimAt(*EndReferece), e / 5 * unit));
        if (e > kDecorationSeconds) flying->children()[0].SetActive(false);
        flying->FindChild("Icon")->Require<Image>().color.a -= e / 25;
        co_await NextFixedStep();
    }
    if (flying) flying->Destroy();
}

const IBooster& XPManager::RewardOf(int level, size_t index) const {
    // Levels beyond the list have the rewards of its last entry.
    const size_t entry = std::clamp<size_t>(static_cast<size_t>(std::max(level, 1)), 1, ListOfLevels.Level.size());
    return *ListOfLevels.Level.at(entry - 1).Rewards.at(index);
}

}  // namespace lark
