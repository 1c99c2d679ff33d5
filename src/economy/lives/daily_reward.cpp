/*
 * Counts down a cycle whose start is kept in the store as a time of day and a date, and turns
 * finished cycles into lives. CheckTime starts ReadClock, which awaits the time manager and hands
 * its reading to UpdateTime; that begins a cycle, resumes one through Configure, or refills the
 * lives when the date has moved on. OnFrame counts down between readings and, at zero, asks for
 * the clock again instead of giving a life itself. Claiming puts the stored timer on standby, so
 * the reading that follows begins a new cycle.
 */
#include "economy/lives/daily_reward.h"

#include <cstdio>

#include "core/localization_assistant.h"
#include "economy/lives/profile_lives.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/log.h"
#include "platform/store.h"
#include "profile/time/time_manager.h"

namespace lark {
namespace {

using platform::Store;

constexpr std::string_view kTimerKey = "_timer";
constexpr std::string_view kDateKey = "_date";
constexpr const char* kStandby = "Standby";

/// 20270331, so that later days are larger.
int DayNumber(DateTime time) {
    return std::stoi(time.ToString("yyyyMMdd"));
}

/// The time of day at which the cycle began; none on standby.
std::optional<TimeSpan> StoredStart() {
    int hour = 0;
    int minute = 0;
    int second = 0;
    // An empty key or "Standby" yields no three numbers, so both come out as no start at all;
    // "01:30:05" gives 5405 seconds.
    if (std::sscanf(Store::Get().GetString(kTimerKey).c_str(), "%2d:%2d:%2d", &hour, &minute, &second) != 3) return {};
    return std::chrono::seconds((hour * 60 + minute) * 60 + second);
}

}  // namespace

void DailyReward::Describe(Description<DailyReward>& type) {
    type.Field("timeLabel", &DailyReward::timeLabel)
        .Field("livesText", &DailyReward::livesText)
        .Field("fullText", &DailyReward::fullText)
        .Field("timerButton", &DailyReward::timerButton)
        .Field("_progress", &DailyReward::_progress)
        .Field("hours", &DailyReward::hours)
        .Field("minutes", &DailyReward::minutes)
        .Field("seconds", &DailyReward::seconds)
        .Field("RewardToEarn", &DailyReward::RewardToEarn)
        .Action("rewardClicked", &DailyReward::rewardClicked)
        .Action("emptyClick", &DailyReward::emptyClick);
}

void DailyReward::OnStart() {
    if (Store::Get().GetString(kTimerKey).empty()) {
        Log::Info("==> Enabling button");
        ActivateButton();
    } else {
        timeLabel->text = "NOT READY";
        CheckTime();
    }
    if (!isPaused) CheckTime();
    StartSequence(RefreshEverySecond());
    timeLabel->text = "NOT READY";
}

Sequence DailyReward::RefreshEverySecond() {
    // The body runs before the first wait, so the labels are right as soon as the sequence starts.
    // The full label and the countdown label take turns, and `isfull` also empties the progress
    // image in OnFrame.
    for (;; co_await RealSeconds(1)) {
        isfull = profile_lives::Count() >= profile_lives::kFull;
        fullText->object().SetActive(isfull);
        timeLabel->object().SetActive(!isfull);
    }
}

// Losing focus reads the clock too, not just gaining it. Either way the countdown stands still
// until the reading arrives.
void DailyReward::OnFocus(bool focused) {
    isPaused = !focused;
    CheckTime();
}

void DailyReward::OnFrame() {
    ShowLives();
    if (!_timerIsReady || _timerComplete) return;

    _remainingTime -= FromSeconds(Time::RealDelta());
    timer = TotalSeconds(_remainingTime) * 1000;
    // Clamped at zero because the last frame usually overshoots, and the label would otherwise
    // show a negative time.
    const std::chrono::hh_mm_ss left(std::chrono::duration_cast<std::chrono::seconds>(std::max(_remainingTime, {})));
    timeLabel->text =
        fmt::format(fmt::runtime(Timeformat), left.hours().count(), left.minutes().count(), left.seconds().count());
    // The share of the cycle still left: 450 seconds of a 30-minute cycle fill a quarter of the
    // image.
    _value = static_cast<float>(TotalSeconds(_remainingTime) / TotalSeconds(_endTime));
    _progress->fillAmount = isfull ? 0 : _value;
    if (_remainingTime > TimeSpan::zero()) return;
    _timerComplete = true;
    Log::Info("==> Validating time to make sure no speed hack!");
    CheckTime();
}

TimeSpan DailyReward::Cycle() const {
    // At least one second, since `_endTime` is a divisor both in OnFrame and in Configure. The
    // default fields give 1800 seconds.
    return std::chrono::seconds(std::max(1, (hours * 60 + minutes) * 60 + seconds));
}

void DailyReward::CheckTime() {
    _timerIsReady = false;
    // Drops a reading still under way, so that two of them cannot both reach UpdateTime.
    check_.Stop();
    check_ = StartSequence(ReadClock());
}

Sequence DailyReward::ReadClock() {
    timeLabel->text = "Checking the time";
    Log::Info("==> Checking for new time");
    co_await TimeManager::sharedInstance->getTime();
    UpdateTime(TimeManager::sharedInstance->reading());
    Log::Info("==> Time check complete!");
}

void DailyReward::UpdateTime(DateTime now) {
    Store& store = Store::Get();
    if (!StoredStart()) {  // On standby, or never begun.
        store.SetString(kTimerKey, now.ToString("HH:mm:ss"));
        store.SetInt(kDateKey, DayNumber(now));
        Log::Info("Day had passed - configuring now");
        // The start just stored is this same reading cut to whole seconds, so Configure finds next
        // to nothing elapsed and a whole cycle ahead.
        return Configure(now);
    }
    const int day = store.GetInt(kDateKey);
    if (day < DayNumber(now)) {
        Log::Info("Day has passed");
        ActivateButton();
        Refill();
    } else if (day > DayNumber(now)) {
        Log::Info("error with date");
    } else {
        Log::Info("Same Day - configuring now");
        Configure(now);
    }
}

void DailyReward::Refill() {
    profile_lives::Set(profile_lives::kFull);
    ShowLives();
    isfull = false;
}

void DailyReward::Configure(DateTime now) {
    Log::Info("trying to parse {}", Store::Get().GetString(kTimerKey));
    // Needs a start that can be read: UpdateTime calls this after storing one or after finding
    // one.
    _startTime = *StoredStart();
    _endTime = Cycle();
    // Both are times of day, so the difference holds within one date; UpdateTime comes here when
    // the stored date is that of the reading.
    const TimeSpan elapsed = now.TimeOfDay() - _startTime;
    _remainingTime = _endTime - elapsed;
    timer = TotalSeconds(_remainingTime) * 1000;
    // A cycle of whole hours has no minutes to divide by: it counts its whole cycles.
    const auto elapsedMinutes = std::chrono::duration_cast<std::chrono::minutes>(elapsed).count();
    // With 30-minute cycles, 75 minutes elapsed count as 2; with cycles of 2 hours, 5 hours
    // elapsed also count as 2.
    ciclesPassed = minutes > 0 ? static_cast<int>(elapsedMinutes / minutes) : static_cast<int>(elapsed / _endTime);
    Log::Info("cycles passed: {}", ciclesPassed);
    _timerComplete = elapsed >= _endTime;
    if (_timerComplete) {
        Log::Info("cycle complete");
        return ActivateButton();
    }
    timeLabel->text = "NOT READY";
    _timerIsReady = true;
}

void DailyReward::ActivateButton() {
    timerButton->interactable = true;
    timeLabel->text = "CLAIM REWARD";
    // Pays out the cycles Configure counted, one life each until the lives are full. The count
    // ends at zero, so a second call before another reading pays nothing.
    for (; ciclesPassed > 0; --ciclesPassed) Claim(true);
}

void DailyReward::Claim(bool giveLife) {
    Log::Info("==> Claim Button Clicked");
    Log::Info("YOU EARN {} REWARDS", RewardToEarn);
    Store::Get().SetString(kTimerKey, kStandby);
    CheckTime();
    if (giveLife) {
        // At the maximum no life is added, yet the cycle has already been put on standby above and
        // starts over all the same.
        if (profile_lives::Count() > profile_lives::kFull - 1) {
            timeLabel->text = "Full";
            isfull = true;
        } else {
            profile_lives::Set(profile_lives::Count() + 1);
        }
    }
    ShowLives();
}

void DailyReward::ShowLives() {
    livesText->text = std::to_string(profile_lives::Count());
}

}  // namespace lark
