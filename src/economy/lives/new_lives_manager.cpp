/*
 * Gives the profile one life after each wait while it holds fewer than five, and shows the count
 * and the time left. OnStart decides whether to count, OnFrame runs the wait, and RewardClick
 * restarts it by storing the present time. The button may be missing, but textTimer and livesText
 * are used without a check and must be set.
 */
#include "economy/lives/new_lives_manager.h"

#include "economy/lives/profile_lives.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/store.h"

namespace lark {
namespace {

constexpr std::string_view kLastRewardedKey = "LastRewarded";

}  // namespace

void NewLivesManager::Describe(Description<NewLivesManager>& type) {
    type.Field("rewardButton", &NewLivesManager::rewardButton)
        .Field("textTimer", &NewLivesManager::textTimer)
        .Field("livesText", &NewLivesManager::livesText)
        .Field("msToWait", &NewLivesManager::msToWait)
        .Action("RewardClick", &NewLivesManager::RewardClick);
}

void NewLivesManager::OnStart() {
    if (rewardButton) rewardButton->onClick.Add(*this, &NewLivesManager::RewardClick);
    const std::string stored = platform::Store::Get().GetString(kLastRewardedKey);
    if (stored.empty()) {
        lastRewarded = static_cast<uint64_t>(DateTime::Now().ticks);
        textTimer->text = "Full";
        isCounting = false;
    } else if (!ParseValue(stored, lastRewarded)) {
        lastRewarded = static_cast<uint64_t>(DateTime::Now().ticks);
    }
    // Restarting here replaces the time read above, so a wait never carries over from an earlier
    // run.
    if (profile_lives::Count() < profile_lives::kFull) {
        isCounting = true;
        RewardClick();
    }
    ShowLives();
}

void NewLivesManager::RewardClick() {
    lastRewarded = static_cast<uint64_t>(DateTime::Now().ticks);
    platform::Store::Get().SetString(kLastRewardedKey, std::to_string(lastRewarded));
}

void NewLivesManager::OnFrame() {
    if (!isCounting) return;
    const DateTime last{static_cast<int64_t>(lastRewarded)};
    // The default 5000 ms makes 5 seconds; with 4.2 of them left the text reads "0h 00m 04s ".
    const TimeSpan left = last + FromSeconds(msToWait / 1000) - DateTime::Now();
    if (left >= TimeSpan::zero()) {
        const std::chrono::hh_mm_ss time(left);
        textTimer->text =
            fmt::format("{}h {:02}m {:02}s ", time.hours().count(), time.minutes().count(), time.seconds().count());
        return;
    }
    if (platform::Store::Get().GetString(kLastRewardedKey).empty()) textTimer->text = "Ready!";
    // After the fifth life one more wait runs, and this test then ends the counting.
    if (profile_lives::Count() >= profile_lives::kFull) {
        isCounting = false;
        return;
    }
    // The new wait runs from now, not from the end of the old one, so a frame that comes 12
    // seconds late still gives one life.
    RewardClick();  // One life a wait.
    profile_lives::Set(profile_lives::Count() + 1);
    ShowLives();
}

void NewLivesManager::ShowLives() {
    livesText->text = std::to_string(profile_lives::Count());
}

}  // namespace lark
