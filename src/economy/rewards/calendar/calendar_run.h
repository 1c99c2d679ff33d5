#pragma once

#include <optional>
#include <string>

#include "profile/date_time.h"

namespace lark {

/// A run of daily visits, kept in the settings store. A new day begins at local midnight; the run starts again after
/// its last day, and after a day that was missed.
class CalendarRun {
public:
    static constexpr int kDays = 7;

    struct Moment {
        DateTime Today() const { return (utc + zone).Date(); }

        DateTime utc;
        TimeSpan zone{};
    };

    /// Reads the run that is stored under keys that begin so.
    explicit CalendarRun(std::string key);

    bool IsDue(Moment now) const { return TimeToNextDay(now) <= TimeSpan::zero(); }
    TimeSpan TimeToNextDay(Moment now) const;
    /// How many days of the present run have been collected.
    int DaysCollected(Moment now) const;

    /// Returns the day's number, from 1. It does not flush, so that the gift can be stored along with it.
    int Collect(Moment now);
    void Reset();

private:
    struct Visit {
        DateTime utc;
        DateTime localDate;
        int day = 0;
    };

    std::string key_;
    std::optional<Visit> last_;
};

}  // namespace lark
