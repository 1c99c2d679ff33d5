#include "profile/time/real_timer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "platform/store.h"
#include "profile/time/timer_manager.h"

namespace lark::RealTimerSystem {
namespace {

constexpr std::chrono::days kDay{1};
constexpr float kShortestPeriod = 0.001f;

TimeSpan DaysUntil(DateTime date, bool weekend) {
    TimeSpan span = kDay;
    while (Timer::IsWeekend(date + span) != weekend) span += kDay;
    return span;
}

std::optional<DateTime> StoredTick(const std::string& key) {
    const auto stored = PrefsDateTime::Parse(platform::Store::Get().GetString(key));
    return stored ? std::optional(stored->ToLocal()) : std::nullopt;
}

}  // namespace

Timer::Timer(std::string_view name, float tickRate, TimerType timerType)
    // A period of nothing would divide by zero.
    : m_name(name), m_tickRate(std::max(tickRate, kShortestPeriod)), m_timerType(timerType) {
    TimerManager::AddTimer(*this);
}

Timer::~Timer() {
    TimerManager::RemoveTimer(*this);
}

std::string Timer::Key() const {
    return fmt::format("{}_{}", PREFIX, m_name);
}

void Timer::Store(DateTime tick) const {
    platform::Store::Get().SetString(Key(), PrefsDateTime::From(tick).ToJson());
}

TimeSpan Timer::MillisecondsAdded() const {
    return std::chrono::round<TimeSpan>(std::chrono::duration<double, std::milli>(m_millisecondsAdded));
}

void Timer::StartTimer(bool fresh) {
    if (m_enabled) return;
    if (TimerManager::IsAsking()) {
        callsWhileAsking_.emplace_back(fresh);
        return;
    }
    Begin(fresh);
}

void Timer::StopTimer() {
    m_enabled = false;
    if (!callsWhileAsking_.empty()) callsWhileAsking_.emplace_back(std::nullopt);
}

void Timer::CatchUp() {
    for (const std::optional<bool> fresh : std::exchange(callsWhileAsking_, {})) {
        if (!fresh) {
            m_enabled = false;
        } else if (!m_enabled) {
            Begin(*fresh);
        }
    }
}

void Timer::Begin(bool fresh) {
    // Moved on to the present, for a timer that starts long after the network answered.
    const DateTime now = TimerManager::Now();
    m_t = now;
    m_millisecondsAdded = 0;
    const std::optional<DateTime> stored = fresh ? std::nullopt : StoredTick(Key());
    m_enabled = true;
    if (m_timerType == TimerType::Time) {
        StartPeriods(stored, now);
    } else {
        StartDays(stored, now);
    }
}

void Timer::StartPeriods(std::optional<DateTime> stored, DateTime now) {
    const TimeSpan period = FromSeconds(m_tickRate);
    if (!stored) {
        m_lastTick = now;
        Store(m_lastTick);
        m_nextTick = now + period;
        return;
    }
    m_lastTick = *stored;
    // A tick that is not behind now waits a whole period.
    m_nextTick = *stored + period;
    if (*stored >= now) return;
    const auto g = static_cast<float>(std::chrono::duration<double, std::milli>(now - *stored).count() /
                                      (static_cast<double>(m_tickRate) * 1000));
    const float h = std::floor(g);
    m_lastTick = *stored + FromSeconds(static_cast<double>(h) * m_tickRate);
    Store(m_lastTick);
    m_nextTick = m_lastTick + FromSeconds(m_tickRate - m_tickRate * (g - h));
    m_tick.Invoke(static_cast<int>(std::min(h, 2.0e9f)));
}

// The base of the timer's clock moves to now, so that the midnight it aims at comes after the hours it waits.
void Timer::StartDays(std::optional<DateTime> stored, DateTime now) {
    m_lastTick = now;
    if (!stored) {
        Store(now);
        m_nextTick = NextDayAfter(now);
        return;
    }
    // Only the day of the month is compared.
    const bool sameDay = stored->Calendar().day() == now.Calendar().day();
    if (!sameDay && TicksOn(now)) {
        m_tick.Invoke(1);
        Store(now);
    }
    // The midnight after a stored tick of today is the one after now; one of the same day of another month lies a month
    // away, before or after now, and so does the midnight after it.
    m_nextTick = NextDayAfter(now);
}

void Timer::Tick(double ms) {
    if (!m_enabled) return;
    m_millisecondsAdded += ms;
    if (m_lastTick + MillisecondsAdded() < m_nextTick) return;
    m_tick.Invoke(1);
    m_lastTick = m_nextTick;
    Store(m_lastTick);
    m_nextTick += FromSeconds(m_tickRate);
    m_millisecondsAdded = 0;
}

DateTime Timer::NextDayAfter(DateTime date) const {
    switch (m_timerType) {
        case TimerType::Weekday: return date.Date() + GetNextWeekDay(date, {});
        case TimerType::Weekend: return date.Date() + GetNextWeekEnd(date, {});
        case TimerType::Daily:
        case TimerType::Time: break;
    }
    return date.Date() + kDay;
}

bool Timer::TicksOn(DateTime date) const {
    return m_timerType == TimerType::Daily || IsWeekend(date) == (m_timerType == TimerType::Weekend);
}

bool Timer::IsWeekend(DateTime date) {
    return date.DayOfWeek() == std::chrono::Saturday || date.DayOfWeek() == std::chrono::Sunday;
}

TimeSpan Timer::GetNextWeekDay(DateTime date, TimeSpan span) {
    return span + DaysUntil(date, false);
}

TimeSpan Timer::GetNextWeekEnd(DateTime date, TimeSpan span) {
    return span + DaysUntil(date, true);
}

}  // namespace lark::RealTimerSystem
