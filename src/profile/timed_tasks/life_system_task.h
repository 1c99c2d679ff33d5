#pragma once

#include "profile/time/scheduled_task.h"

namespace lark {

class CurrentUser;

/// The profile's side of lives: the gate to a level, unlimited hours, and what the timers show. The lives component
/// does the counting, and mirrors it into the items `life` and `lifeslot`.
class LifeSystemTask final : public ScheduledTask {
public:
    explicit LifeSystemTask(CurrentUser& user) : ScheduledTask("Life"), user_(user) {}

    bool HasLife() const;
    bool IsFull() const;
    void BurnLife();
    void Refuel();

    /// From now, in place of any earlier grant; also fills the lives and saves. The lives component has an
    /// unlimited period of its own, which this does not start.
    void SetUnlimitedLives(int hours);
    /// Not above 0 when none run.
    float GetUnlimitedHours() const;

    /// What is left of the unlimited hours, or until the next life; "..." when nothing is awaited.
    std::string GetTimer() const;
    /// Towards the next life, in [0, 1].
    float GetLifeProgression() const;

    StoredFields Serialize() const override;
    void Deserialize(const FieldReader& read) override;

    // In trusted time.
    std::optional<DateTime> nextLifeTime;  ///< Stands in for the countdown where there is no lives component.
    std::optional<DateTime> unlimitedLivesEnd;

private:
    std::optional<NextCall> OnStart(DateTime now) override;
    NextCall CallAt(DateTime time);
    void EndUnlimitedLivesWhenDue();
    bool LacksLives() const;
    std::optional<TimeSpan> TimeToNextLife() const;

    CurrentUser& user_;
    TimeSpan cooldownTime_{};
    /// The length of the last grant: a device clock set back between runs moves trusted time back, and the end must
    /// not move away with it.
    std::optional<int64_t> unlimitedHours_;
};

}  // namespace lark
