/*
 * Keeps time as a count of 100 ns ticks from the start of year 1 and converts it to and from the
 * `std::chrono` types and text. The `From` overloads shift a time onto `kEpoch`, `Calendar` shifts
 * it back, and the weekday, the day of the year and the text are derived from `Calendar`. Stored
 * counts enter through `FromTicks`, which checks their range; the arithmetic does not.
 */
#include "profile/date_time.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/scene/value_text.h"

namespace lark {
namespace {

using namespace std::chrono;

constexpr sys_days kEpoch{year{1} / January / 1};
// The exclusive upper bound for `FromTicks`: 3,652,059 days of 864,000,000,000 ticks, or
// 3,155,378,976,000,000,000, which still fits an int64_t.
constexpr TimeSpan kCalendarLength = sys_days{year{10'000} / January / 1} - kEpoch;

constexpr std::array kMonths{"January", "February", "March",     "April",   "May",      "June",
                             "July",    "August",   "September", "October", "November", "December"};
constexpr std::array kWeekdays{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

std::string TwoDigits(int64_t number) {
    return fmt::format("{:02}", number);
}

}  // namespace

std::string FormatCountdown(TimeSpan span) {
    // The hours are not wrapped at 24, and a part of a second is dropped: 59.9 s gives 00:00:59.
    const hh_mm_ss time(std::max(span, TimeSpan{}));
    return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

DateTime DateTime::UtcNow() {
    return From(platform::Clock::Get().UtcNow());
}

DateTime DateTime::Now() {
    return UtcNow().ToLocal();
}

DateTime DateTime::From(sys_time<TimeSpan> time) {
    return DateTime{} + (time - kEpoch);
}

DateTime DateTime::From(year_month_day date) {
    return DateTime{} + (sys_days(date) - kEpoch);
}

std::optional<DateTime> DateTime::FromTicks(std::optional<int64_t> ticks) {
    if (!ticks || *ticks < 0 || *ticks >= kCalendarLength.count()) return std::nullopt;
    return DateTime{*ticks};
}

std::optional<DateTime> DateTime::ParseTicks(std::string_view text) {
    int64_t ticks = 0;
    return ParseValue(text, ticks) ? FromTicks(ticks) : std::nullopt;
}

DateTime DateTime::ToLocal() const {
    return *this + platform::Clock::Get().UtcOffset();
}

DateTime DateTime::ToUtc() const {
    return *this - platform::Clock::Get().UtcOffset();
}

DateTime DateTime::Date() const {
    // `floor` rounds down below zero too, so one tick before the epoch belongs to the previous
    // midnight and `TimeOfDay` is never negative.
    return DateTime{} + floor<days>(TimeSpan(ticks));
}

year_month_day DateTime::Calendar() const {
    return kEpoch + floor<days>(TimeSpan(ticks));
}

weekday DateTime::DayOfWeek() const {
    return sys_days(Calendar());
}

int DateTime::DayOfYear() const {
    // 10 March 2027 begins 68 whole days after 1 January, so it gives 69.
    return static_cast<int>(floor<days>(*this - From(Calendar().year() / January / 1)).count()) + 1;
}

std::string DateTime::ToString(std::string_view pattern) const {
    const year_month_day date = Calendar();
    const hh_mm_ss time(TimeOfDay());
    // The first match wins, so MMMM must stand before MM: the other way round, March would come
    // out as 0303.
    const std::pair<std::string_view, std::string> fields[] = {
        {"yyyy", fmt::format("{:04}", static_cast<int>(date.year()))},
        {"MMMM", kMonths[static_cast<unsigned>(date.month()) - 1]},
        {"dddd", kWeekdays[DayOfWeek().c_encoding()]},
        {"MM", TwoDigits(static_cast<unsigned>(date.month()))},
        {"dd", TwoDigits(static_cast<unsigned>(date.day()))},
        {"HH", TwoDigits(time.hours().count())},
        {"mm", TwoDigits(time.minutes().count())},
        {"ss", TwoDigits(time.seconds().count())},
    };

    std::string text;
    while (!pattern.empty()) {
        const auto field =
            std::ranges::find_if(fields, [&](const auto& each) { return pattern.starts_with(each.first); });
        const bool isField = field != std::end(fields);
        text += isField ? std::string_view(field->second) : pattern.substr(0, 1);
        // Each pass removes at least one character, so the loop ends. A character that starts no
        // field is copied, be it a slash or a lone M.
        pattern.remove_prefix(isField ? field->first.size() : 1);
    }
    return text;
}

}  // namespace lark
