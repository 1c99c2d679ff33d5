#pragma once

#include "profile/time/scheduled_task.h"

namespace lark {

class CurrentUser;

/// Gives a free spin each morning. Days spent away do not add up.
class DailySpinTask final : public ScheduledTask {
public:
    static constexpr std::chrono::hours eventHour{8};

    explicit DailySpinTask(CurrentUser& user) : ScheduledTask("DailySpin"), user_(user) {}

    /// The first such hour that is not before `now`.
    static DateTime GetNextFreeSpin(DateTime now);
    /// "..." until the task has started.
    std::string GetTimer() const;

    StoredFields Serialize() const override;
    void Deserialize(const FieldReader& read) override;

    std::optional<DateTime> nextFreeSpin;  ///< In the local time of `zone`.
    std::optional<TimeSpan> zone;

private:
    std::optional<NextCall> OnStart(DateTime now) override;
    void GrantWhenDue();
    void Grant();

    CurrentUser& user_;
};

}  // namespace lark
