#include "profile/time/real_timer.h"

#include <limits>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/store.h"
#include "profile/time/timer_manager.h"

namespace lark::RealTimerSystem {
namespace {

constexpr std::string_view kPrefix = "tictactoe";
constexpr std::chrono::days kDay{1};
constexpr std::chrono::milliseconds kShortestPeriod{1};
/// 1601-01-01. A stored tick is a file time: the ticks since then, in UTC.
constexpr DateTime kFileTimeEpoch{504'911'232'000'000'000};

void StoreTick(const std::string& key, DateTime tick) {
    platform::Store::Get().SetString(key, fmt::format(R"({{"value":{}}})", (tick.ToUtc() - kFileTimeEpoch).count()));
}

std::optional<DateTime> StoredTick(const std::string& key) {
    const auto record = nlohmann::json::parse(platform::Store::Get().GetString(key), nullptr, false);
    const auto value = record.find("value");
    if (value == record.end() || !value->is_number_integer() || !DateTime::FromTicks(value->get<int64_t>())) {
        return std::nullopt;
    }
    return (kFileTimeEpoch + TimeSpan(value->get<int64_t>())).ToLocal();
}

TimeSpan DaysUntil(DateTime date, bool weekend) {
    TimeSpan span = kDay;
    while (Timer::IsWeekend(date + span) != weekend) span += kDay;
    return span;
}

}  // namespace

Timer::Timer(std::string_view name, float tickRate, TimerType timerType)
    : key_(fmt::format("{}_{}", kPrefix, name)),
      period_(std::max<TimeSpan>(FromSeconds(tickRate), kShortestPeriod)),
      timerType_(timerType) {
    TimerManager::AddTimer(*this);
}

Timer::~Timer() {
    TimerManager::RemoveTimer(*this);
}

void Timer::StartTimer(bool fresh) {
    if (std::exchange(enabled_, true)) return;
    now_ = TimerManager::Now();
    deviceTime_ = DateTime::UtcNow();
    const std::optional<DateTime> lastTick = fresh ? std::nullopt : StoredTick(key_);
    if (!lastTick) {
        CountFrom(now_);
    } else if (timerType_ == TimerType::Time) {
        ResumePeriods(*lastTick);
    } else {
        ResumeDays(*lastTick);
    }
}

void Timer::ResumePeriods(DateTime lastTick) {
    if (lastTick >= now_) return CountFrom(lastTick);
    const int64_t missed = (now_ - lastTick) / period_;
    CountFrom(lastTick + missed * period_,
              static_cast<int>(std::min<int64_t>(missed, std::numeric_limits<int>::max())));
}

void Timer::ResumeDays(DateTime lastTick) {
    if (lastTick.Date() == now_.Date()) return CountFrom(lastTick);
    BeginNewDay();
}

void Timer::BeginNewDay() {
    CountFrom(now_, TicksOn(now_) ? std::optional(1) : std::nullopt);
}

void Timer::Tick(DateTime deviceTime) {
    if (!enabled_) return;
    now_ += deviceTime - std::exchange(deviceTime_, deviceTime);
    if (now_ < nextTick_) return;
    if (timerType_ == TimerType::Time) {
        CountFrom(nextTick_, 1);
    } else {
        BeginNewDay();
    }
}

// The tick is stored before it is reported, so that it reaches the disk with the listener's save of its reward.
void Timer::CountFrom(DateTime lastTick, std::optional<int> ticksToReport) {
    StoreTick(key_, lastTick);
    nextTick_ = TickAfter(lastTick);
    if (ticksToReport) OnTick.Invoke(*ticksToReport);
    platform::Store::Get().Flush();
}

DateTime Timer::TickAfter(DateTime tick) const {
    switch (timerType_) {
        case TimerType::Daily: return tick.Date() + kDay;
        case TimerType::Weekday: return tick.Date() + GetNextWeekDay(tick);
        case TimerType::Weekend: return tick.Date() + GetNextWeekEnd(tick);
        case TimerType::Time: break;
    }
    return tick + period_;
}

bool Timer::TicksOn(DateTime date) const {
    return timerType_ == TimerType::Daily || IsWeekend(date) == (timerType_ == TimerType::Weekend);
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
