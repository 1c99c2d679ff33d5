#pragma once

#include "core/main_instance.h"
#include "engine/scene/event.h"
#include "profile/date_time.h"
#include "profile/time/roster.h"

namespace lark {

class ScheduledTask;

/// A clock that is read when a scene starts and then only counts the time that really passes, so that setting the
/// device's clock during play wins nothing. It runs the scheduled tasks, and stands still during a frame.
class TrueTime final : public MainInstance<TrueTime> {
public:
    static bool IsKnown() { return now.has_value(); }
    /// In UTC. Throws while the time is not known.
    static DateTime Now();
    static DateTime NowLocal() { return Now() + timeZone; }
    static TimeSpan Zone() { return timeZone; }

    /// In place of any task of the same id. It starts at once, or, through `onGetTime`, as soon as the time is known.
    static void Schedule(ScheduledTask& task);
    /// It leaves the schedule before the next round of updates.
    static void Unschedule(const ScheduledTask& task);
    /// At once, for a task that is going away.
    static void Drop(const ScheduledTask& task);
    /// Forgets the time, the zone and every task, as a new run finds them.
    static void Forget();

    void OnCreate() override;

    /// When the time has been read. It holds the schedulings that wait for it.
    static inline Event<DateTime> onGetTime;
    /// In order of preference: the setting "time.trusted_servers", read at each try.
    static inline std::vector<std::string> ntpServers;
    /// The device's offset from UTC, taken when the clock starts.
    static inline TimeSpan timeZone{};

private:
    static Sequence RunClock();
    static void SetTime(DateTime time);
    static void ShowInDebugPanel();

    /// In scheduling order.
    static inline Roster<ScheduledTask>& tasks = Roster<ScheduledTask>::Lasting();
    /// To leave `tasks` before the next round of updates.
    static inline Roster<ScheduledTask>& unscheduledTasks = Roster<ScheduledTask>::Lasting();
    /// In UTC; none until known.
    static inline std::optional<DateTime> now;
};

}  // namespace lark
