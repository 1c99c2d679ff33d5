#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "profile/date_time.h"

namespace pugi {
class xml_node;
}  // namespace pugi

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

    /// What a task stores is named tick counts: none where a moment is unset.
    using Ticks = std::optional<int64_t>;
    /// A task's fields in the cloud's form, by name.
    using Dictionary = std::map<std::string, Ticks>;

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

    /// The first next call of a task started at `time`.
    virtual std::optional<NextCall> OnStart(DateTime time) = 0;
    /// Adds the task's fields to its element of the device's form, and reads them back.
    virtual void Serialize(pugi::xml_node element) const;
    virtual void Deserialize(pugi::xml_node element);
    /// The same for the cloud's form.
    virtual Dictionary Serialize() const { return {}; }
    virtual void Deserialize(const Dictionary& dictionary);

    /// The schedule holds one task of each id, and any number without one.
    const std::string uniqueID;
    std::optional<NextCall> nextCall;

protected:
    /// For a task whose fields are all tick counts: the attributes of the element are those of the dictionary, each
    /// written only when set.
    static void WriteAttributes(pugi::xml_node element, const Dictionary& fields);
    static Dictionary ReadAttributes(pugi::xml_node element);
    static Ticks Find(const Dictionary& dictionary, const std::string& name);
    /// A moment that is set must lie within the calendar: one outside it fails the read.
    static std::optional<DateTime> FindTime(const Dictionary& dictionary, const std::string& name);

    static Ticks TicksOf(std::optional<DateTime> time) { return time ? Ticks(time->ticks) : std::nullopt; }

private:
    friend class TrueTime;
    /// Its schedulings that wait on `TrueTime::onGetTime`, which the task removes as it goes.
    std::vector<int> waitingForTime_;
};

}  // namespace lark
