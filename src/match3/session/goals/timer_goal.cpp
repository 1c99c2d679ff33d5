/*
 * Counts seconds down while the other goals are worked on, and brings about the final check when
 * time runs out. SetInfo starts the Countdown sequence, which also refreshes the counters, since
 * no event does.
 */
#include "match3/session/goals/timer_goal.h"

#include <fmt/core.h>

#include "app/sound/content_sound.h"
#include "match3/session/flow/level_rule.h"
#include "match3/session/flow/session_info.h"
#include "match3/session/hud/target_counter.h"
#include "match3/session/level/level_xml.h"

namespace lark {
namespace {

constexpr const char* kTimer = "timer";
constexpr int kTickingSeconds = 10;

// 75 gives "1:15" and 5 gives "0:05".
std::string ClockText(int seconds) {
    if (seconds < 0) return "0:00";
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace

void TimerGoal::SetInfo(const LevelGoalInfo& info, SessionInfo&) {
    time = info[kTimer].Int();
    StartSequence(Countdown());
}

Sequence TimerGoal::Countdown() {
    for (co_await Seconds(1); !IsFailed() && !IsComplete(); co_await Seconds(1)) {
        // The loop still waits its second on `continue`, so time stands still outside play without
        // a busy loop.
        if (!SessionInfo::IsPlaying()) continue;
        if (--time <= kTickingSeconds && sound) sound->Play("TickTock");
        Control();
    }
    if (IsComplete()) co_return Control();

    time = 0;
    LevelRule& rule = *SessionInfo::current->rule;
    // The mode is switched only from `Wait`, so it does not cut into another one. Goals reached
    // during this wait still count, as IsFailed asks IsComplete again.
    co_await Until([&] { return rule.GetMode() == PlayingMode::Wait; });
    rule.SetMode(PlayingMode::TargetChecking);
}

bool TimerGoal::IsComplete() {
    // Timer goals are left out, or this call would recurse without end. Once true, the result is
    // kept even if another goal's answer changes.
    complete = complete || std::ranges::all_of(SessionInfo::current->goals, [](Handle<ILevelGoal> goal) {
                   return goal->Is<TimerGoal>() || goal->IsComplete();
               });
    return complete;
}

ILevelGoal::Counters TimerGoal::TargetCounters(LevelDesign&, const LevelGoalInfo& info) {
    return {NewCounter(ClockText(info[kTimer].Int()))};
}

void TimerGoal::ShowValue(TargetCounter& shown) {
    if (IsComplete()) return shown.Complete();
    shown.ShowValue(ClockText(time));
}

void TimerGoal::Serialize(pugi::xml_node xml) const {
    level_xml::Set(xml, kTimer, time);
}

void TimerGoal::Deserialize(pugi::xml_node xml, LevelGoalInfo& info) const {
    info[kTimer].SetInt(level_xml::Int(xml, kTimer));
}

ILevelGoal::Counters TimerGoal::GetCurrentCounters(SessionInfo& /*session*/) {
    return {NewCounter()};
}

}  // namespace lark
