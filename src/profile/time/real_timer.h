#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "profile/date_time.h"
#include "profile/time/json_date_time.h"

namespace lark::RealTimerSystem {

/// `Time` ticks after each period; the others once on each new day of their kind.
enum class TimerType { Daily, Time, Weekday, Weekend };

/// How a timer's last tick is stored: {"value": FILE TIME IN UTC}.
using PrefsDateTime = JsonDateTime;

/// A named timer on network time that remembers its last tick between runs.
class Timer {
public:
    static constexpr std::string_view PREFIX = "tictactoe";

    /// `tickRate` is the period in seconds.
    Timer(std::string_view name, float tickRate, TimerType timerType = TimerType::Time);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    /// Goes on from the stored tick and reports what was missed, so listen first. With `fresh`, or with nothing
    /// stored, it counts from now. While the network is still being asked for the time, it starts once it answers.
    void StartTimer(bool fresh = false);
    /// A stop made while the start waits for the network is kept for then too.
    void StopTimer();
    bool IsTicking() const { return m_enabled; }
    TimeSpan TimeToNextTick() const { return m_nextTick - (m_lastTick + MillisecondsAdded()); }

    /// Saturday and Sunday.
    static bool IsWeekend(DateTime date);
    /// `span` plus the whole days from `date` to the next day of that kind, at least one.
    static TimeSpan GetNextWeekDay(DateTime date, TimeSpan span);
    static TimeSpan GetNextWeekEnd(DateTime date, TimeSpan span);

    /// How many ticks passed. When a `Time` timer is resumed, that may be 0.
    Event<int> m_tick;
    Event<int>& OnTick = m_tick;

private:
    friend class TimerManager;

    void Tick(double ms);
    void StartPeriods(std::optional<DateTime> stored, DateTime now);
    void StartDays(std::optional<DateTime> stored, DateTime now);
    DateTime NextDayAfter(DateTime date) const;
    bool TicksOn(DateTime date) const;
    TimeSpan MillisecondsAdded() const;
    void Store(DateTime tick) const;
    std::string Key() const;

    std::string m_name;
    float m_tickRate = 0;
    TimerType m_timerType = TimerType::Time;
    // Local times; the stored tick is in UTC.
    DateTime m_t;         ///< When it was last started.
    DateTime m_lastTick;  ///< The base of its own clock.
    DateTime m_nextTick;  ///< On its own clock.
    /// Since `m_lastTick`. A float rounds each 10 ms step from 2^24 ms on, and adds none past 2^28 ms.
    double m_millisecondsAdded = 0;
    bool m_enabled = false;
    /// Starts on the time known now, even while the network is asked again.
    void Begin(bool fresh);
    /// Makes the starts and stops that waited for the network, in the order they were asked for.
    void CatchUp();

    /// While the network is asked: each start's `fresh`, or nothing for a stop.
    std::vector<std::optional<bool>> callsWhileAsking_;
};

}  // namespace lark::RealTimerSystem
