#pragma once

#include "profile/item_id.h"
#include "profile/ports.h"
#include "profile/time/scheduled_task.h"

namespace lark {

class CurrentUser;

/// The profile's side of lives: the gate to a level, unlimited hours, and what the timers show. The lives component
/// does the counting, and mirrors it into the items `life` and `lifeslot`.
class LifeSystemTask final : public ScheduledTask {
public:
    static constexpr ItemID lifeID = ItemID::life;
    static constexpr ItemID slotID = ItemID::lifeslot;

    explicit LifeSystemTask(CurrentUser& user) : ScheduledTask("Life"), user(user) {}

    bool HasLife() const;
    bool IsFull() const;
    void BurnLife();
    void Refuel();

    /// From now, in place of any earlier grant; also fills the lives. The lives component has an unlimited period of
    /// its own, which this does not start. Stored by the next save of the profile.
    void SetUnlimitedLives(int hours);
    /// Not above 0 when none run.
    float GetUnlimitedHours() const;

    /// What is left of the unlimited hours, or until the next life; "..." when nothing is awaited.
    std::string GetTimer() const;
    /// Towards the next life, in [0, 1].
    float GetLifeProgression() const;

    std::optional<NextCall> OnStart(DateTime now) override;
    void Serialize(pugi::xml_node element) const override;
    void Deserialize(pugi::xml_node element) override;
    Dictionary Serialize() const override;
    void Deserialize(const Dictionary& dictionary) override;

    /// One life's refill, taken from the settings each time the task starts.
    TimeSpan cooldownTime{};
    // In trusted time.
    std::optional<DateTime> nextLifeTime;  ///< Stands in for the countdown where there is no lives component.
    std::optional<DateTime> unlimitedLivesEnd;

private:
    NextCall CallAt(DateTime time);
    /// The next call: ends the unlimited hours once they are due, and saves.
    void Update();
    bool LacksLives() const;
    std::optional<TimeSpan> TimeToNextLife() const;
    /// Looks the lives component up again, into `livesM`; none in a scene without one.
    std::optional<profile_ports::LivesFacts> FindLives() const;

    /// The lives component found at the last call that needed it.
    mutable profile_ports::LivesHandle livesM;
    CurrentUser& user;
    /// The length of the last grant: a device clock set back between runs moves trusted time back, and the end must
    /// not move away with it.
    std::optional<int64_t> unlimitedHours_;
};

}  // namespace lark
