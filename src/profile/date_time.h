#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace lark {

/// In ticks of 100 ns, the unit of every stored time. Any coarser `std::chrono` duration converts to it.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

constexpr double TotalSeconds(TimeSpan span) {
    return std::chrono::duration<double>(span).count();
}

inline TimeSpan FromSeconds(double seconds) {
    return std::chrono::round<TimeSpan>(std::chrono::duration<double>(seconds));
}

/// "26:05:09": a day or more shows as whole hours, and less than nothing as zeros.
std::string FormatCountdown(TimeSpan span);

/// A reading of a clock. Whether that is UTC or local time is for its holder to know.
struct DateTime {
    /// The device's clock, which the player can change. Rules that must not follow it use `TrueTime`.
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today() { return Now().Date(); }

    static DateTime From(std::chrono::sys_time<TimeSpan> time);
    /// Its midnight: `DateTime::From(2027y / 3 / 10) + 8h`.
    static DateTime From(std::chrono::year_month_day date);
    /// For stored values: none outside the years 1 to 9999, or for a text that is no number.
    static std::optional<DateTime> FromTicks(std::optional<int64_t> ticks);
    static std::optional<DateTime> ParseTicks(std::string_view text);

    /// By the device's present time zone.
    DateTime ToLocal() const;
    DateTime ToUtc() const;

    /// The midnight that began its day.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return *this - Date(); }
    std::chrono::year_month_day Calendar() const;
    std::chrono::weekday DayOfWeek() const;
    /// From 1.
    int DayOfYear() const;

    /// Fills in yyyy, MMMM and dddd (English names), MM, dd, HH, mm and ss.
    std::string ToString(std::string_view pattern = "MM/dd/yyyy HH:mm:ss") const;
    std::string ToShortDateString() const { return ToString("MM/dd/yyyy"); }

    constexpr DateTime operator+(TimeSpan span) const { return {ticks + span.count()}; }
    constexpr DateTime operator-(TimeSpan span) const { return {ticks - span.count()}; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr auto operator<=>(const DateTime&) const = default;

    int64_t ticks = 0;  ///< Since 0001-01-01.
};

}  // namespace lark
