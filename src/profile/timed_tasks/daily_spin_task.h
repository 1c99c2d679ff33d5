#pragma once

#include "profile/item_id.h"
#include "profile/time/scheduled_task.h"

namespace lark {

class CurrentUser;

/// Gives a free spin each morning. Days spent away do not add up.
class DailySpinTask final : public ScheduledTask {
public:
    static constexpr std::chrono::hours eventHour{8};
    static constexpr ItemID spinID = ItemID::spin;

    explicit DailySpinTask(CurrentUser& user) : ScheduledTask("DailySpin"), user(user) {}

    /// The first such hour that is not before `now`.
    static DateTime GetNextFreeSpin(DateTime now);
    /// "..." until the task has started.
    std::string GetTimer() const;

    std::optional<NextCall> OnStart(DateTime now) override;
    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element) override;
    Dictionary Serialize() const override;
    void Deserialize(const Dictionary& dictionary) override;

    std::optional<DateTime> nextFreeSpin;  ///< In the local time of `zone`.
    std::optional<TimeSpan> zone;

private:
    void GrantWhenDue();
    void Grant();

    CurrentUser& user;
};

}  // namespace lark
