#pragma once

#include <string>

#include "engine/scene/event.h"
#include "profile/date_time.h"

namespace lark::RealTimerSystem {

/// `Time` ticks after each period; the others at the midnight that begins each day of their kind.
enum class TimerType { Daily, Time, Weekday, Weekend };

/// A named timer on network time that remembers its last tick between runs. It ticks for as long as it lives.
class Timer {
public:
    /// `tickRate` is the period of a `Time` timer, in seconds.
    Timer(std::string_view name, float tickRate, TimerType timerType = TimerType::Time);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    /// Goes on from the stored tick and reports what was missed, so listen first. With `fresh`, or with nothing
    /// stored, it counts from now and does not tick at once.
    void StartTimer(bool fresh = false);
    void StopTimer() { enabled_ = false; }
    bool IsTicking() const { return enabled_; }
    TimeSpan TimeToNextTick() const { return nextTick_ - now_; }

    /// Saturday and Sunday.
    static bool IsWeekend(DateTime date);
    /// `span` plus the whole days from `date` to the next day of that kind.
    static TimeSpan GetNextWeekDay(DateTime date, TimeSpan span = {});
    static TimeSpan GetNextWeekEnd(DateTime date, TimeSpan span = {});

    /// How many ticks passed. When a `Time` timer is started, that may be 0.
    Event<int> OnTick;

private:
    friend class TimerManager;

    void Tick(DateTime deviceTime);
    void ResumePeriods(DateTime lastTick);
    void ResumeDays(DateTime lastTick);
    void BeginNewDay();
    void CountFrom(DateTime lastTick, std::optional<int> ticksToReport = {});
    DateTime TickAfter(DateTime tick) const;
    bool TicksOn(DateTime date) const;

    std::string key_;
    TimeSpan period_;
    TimerType timerType_;
    DateTime now_;  ///< Its own clock, in local time like `nextTick_`.
    DateTime nextTick_;
    DateTime deviceTime_;  ///< The device's UTC when `now_` was last set.
    bool enabled_ = false;
};

}  // namespace lark::RealTimerSystem
