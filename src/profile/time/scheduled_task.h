#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "profile/date_time.h"

namespace lark {

/// Work that is due at a trusted time. Its owner keeps it, and it leaves the schedule when it is destroyed.
class ScheduledTask {
public:
    /// The task holds the action, so the action may capture the task. One that leaves the next call as it is runs
    /// again every frame.
    struct NextCall {
        NextCall(std::function<void()> action, DateTime time) : action(std::move(action)), time(time) {}
        /// Due since ever, and run at once, here.
        explicit NextCall(std::function<void()> action);
        /// From trusted now.
        NextCall(std::function<void()> action, TimeSpan span);
        /// From trusted now, rounded to whole milliseconds.
        NextCall(std::function<void()> action, double seconds);

        std::function<void()> action;
        DateTime time;
    };

    /// What a task stores is named tick counts, which each form of the profile writes in its own way.
    using Ticks = std::optional<int64_t>;
    using StoredFields = std::vector<std::pair<const char*, Ticks>>;
    using FieldReader = std::function<Ticks(const char* name)>;

    explicit ScheduledTask(std::string uniqueID) : uniqueID(std::move(uniqueID)) {}
    ScheduledTask(const ScheduledTask&) = delete;
    ScheduledTask& operator=(const ScheduledTask&) = delete;
    virtual ~ScheduledTask();

    void Initialize(DateTime time) { nextCall = OnStart(time); }
    /// Runs the next call if it is due, and logs what it throws. Without one, the task leaves the schedule.
    void Update(DateTime currentTime);

    void SetNextCall(std::function<void()> action, DateTime time);
    /// From trusted now.
    void SetNextCall(std::function<void()> action, TimeSpan span);
    /// Rounded to whole milliseconds.
    void SetNextCall(std::function<void()> action, double seconds);

    virtual StoredFields Serialize() const { return {}; }
    virtual void Deserialize(const FieldReader& /*read*/) {}

    /// The schedule holds one task of each id, and any number without one.
    const std::string uniqueID;
    std::optional<NextCall> nextCall;

protected:
    virtual std::optional<NextCall> OnStart(DateTime time) = 0;

    static Ticks TicksOf(std::optional<DateTime> time) { return time ? Ticks(time->ticks) : std::nullopt; }
};

}  // namespace lark
