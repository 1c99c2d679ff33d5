/*
 * Keeps the daily run as one optional last visit: its moment, its local date and its day number.
 * Whether a day is due, how long is left and how far the run has come are all worked out from that
 * visit and the time passed in, so the class never reads a clock.
 */
#include "economy/rewards/calendar/calendar_run.h"

#include <algorithm>

#include "platform/store.h"

namespace lark {
namespace {

constexpr std::chrono::days kDay{1};

}  // namespace

CalendarRun::CalendarRun(std::string key) : key_(std::move(key)) {
    const platform::Store& store = platform::Store::Get();
    const auto utc = DateTime::ParseTicks(store.GetString(key_ + "_timer"));
    const auto date = DateTime::ParseTicks(store.GetString(key_ + "_date"));
    // Without both times there is no run. Reset relies on this when it overwrites the timer alone
    // with a text that is no number. The clamp keeps a stored day within 0 to 7.
    if (utc && date) last_ = Visit{*utc, *date, std::clamp(store.GetInt(key_ + "_day"), 0, kDays)};
}

TimeSpan CalendarRun::TimeToNextDay(Moment now) const {
    if (!last_) return {};
    // The last visit has two dates after a change of zone. With the later, travel wins no gift and breaks no run.
    const DateTime lastDate = std::max(last_->localDate, (last_->utc + now.zone).Date());
    // After a visit on the 10th, 21:00 that evening gives 3 hours, and 09:00 on the 11th gives
    // minus 9 hours, which is due.
    return lastDate + kDay - (now.utc + now.zone);
}

int CalendarRun::DaysCollected(Moment now) const {
    if (!last_) return 0;
    if (!IsDue(now)) return last_->day;
    // After a visit on the 10th this turns true at midnight on the 12th, when the whole of the
    // 11th has passed.
    const bool missedADay = TimeToNextDay(now) <= -kDay;
    // A finished run of 7 becomes 0, so the next day collected is number 1 again.
    return missedADay ? 0 : last_->day % kDays;
}

int CalendarRun::Collect(Moment now) {
    // The right side is worked out from the old visit before it is replaced. The day must be due:
    // after day 7 on the same date this would count 8.
    last_ = Visit{now.utc, now.Today(), DaysCollected(now) + 1};
    platform::Store& store = platform::Store::Get();
    store.SetString(key_ + "_timer", std::to_string(last_->utc.ticks));
    store.SetString(key_ + "_date", std::to_string(last_->localDate.ticks));
    store.SetInt(key_ + "_day", last_->day);
    return last_->day;
}

void CalendarRun::Reset() {
    last_.reset();
    platform::Store::Get().SetString(key_ + "_timer", "Standby");
    platform::Store::Get().Flush();
}

}  // namespace lark
