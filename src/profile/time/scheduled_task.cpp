/*
 * Runs an action once its moment on the trusted clock has come, and converts named tick counts to
 * and from XML attributes. TrueTime calls Initialize for the first call, then Update in each
 * round; an action picks its successor through SetNextCall. The storage hooks do nothing here, and
 * derived tasks can build theirs on the protected helpers.
 */
#include "profile/time/scheduled_task.h"

#include <cmath>

#include <pugixml.hpp>

#include "engine/scene/value_text.h"
#include "platform/log.h"
#include "profile/time/true_time.h"

namespace lark {

// The schedule and the listeners that wait for the time refer to the task by address, so both must
// let go of it here.
ScheduledTask::~ScheduledTask() {
    TrueTime::Drop(*this);
}

// An exception from this first run reaches whoever constructs the call, not the catch in Update.
ScheduledTask::NextCall::NextCall(std::function<void()> action) : action(std::move(action)), time(DateTime{}) {
    this->action();
}

ScheduledTask::NextCall::NextCall(std::function<void()> action, TimeSpan span)
    : NextCall(std::move(action), TrueTime::Now() + span) {}

// 1.2346 seconds become 1235 ms; 0.0004 become 0, which is due at once.
ScheduledTask::NextCall::NextCall(std::function<void()> action, double seconds)
    : NextCall(std::move(action), std::chrono::milliseconds(std::llrint(seconds * 1000))) {}

void ScheduledTask::Update(DateTime currentTime) {
    if (!nextCall) return TrueTime::Unschedule(*this);
    if (nextCall->time > currentTime) return;
    // A failed action stays as the next call unless it set another before throwing, so it is tried
    // again next round.
    try {
        // A copy, since the action may replace itself.
        const std::function<void()> action = nextCall->action;
        action();
    } catch (const std::exception& error) {
        Log::Fault("A scheduled task failed: {}", error.what());
    }
}

void ScheduledTask::SetNextCall(std::function<void()> action, DateTime time) {
    nextCall = NextCall{std::move(action), time};
}

void ScheduledTask::SetNextCall(std::function<void()> action, TimeSpan span) {
    nextCall = NextCall{std::move(action), span};
}

void ScheduledTask::SetNextCall(std::function<void()> action, double seconds) {
    nextCall = NextCall{std::move(action), seconds};
}

void ScheduledTask::Serialize(pugi::xml_node /*element*/) const {}

void ScheduledTask::Deserialize(pugi::xml_node /*element*/) {}

void ScheduledTask::Deserialize(const Dictionary& /*dictionary*/) {}

void ScheduledTask::WriteAttributes(pugi::xml_node element, const Dictionary& fields) {
    for (const auto& [name, ticks] : fields) {
        if (ticks) element.append_attribute(name.c_str()) = *ticks;
    }
}

ScheduledTask::Dictionary ScheduledTask::ReadAttributes(pugi::xml_node element) {
    Dictionary fields;
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view text = attribute.value();
        int64_t ticks = 0;
        // One unreadable attribute fails the whole read, so no partly filled dictionary is
        // returned.
        if (!ParseValue(text, ticks)) {
            throw std::runtime_error(fmt::format("{}=\"{}\" is not a 64-bit number", attribute.name(), text));
        }
        fields[attribute.name()] = ticks;
    }
    return fields;
}

// A missing name and a name without a value both count as unset.
ScheduledTask::Ticks ScheduledTask::Find(const Dictionary& dictionary, const std::string& name) {
    const auto field = dictionary.find(name);
    return field == dictionary.end() ? std::nullopt : field->second;
}

std::optional<DateTime> ScheduledTask::FindTime(const Dictionary& dictionary, const std::string& name) {
    const Ticks ticks = Find(dictionary, name);
    if (!ticks) return std::nullopt;
    const std::optional<DateTime> time = DateTime::FromTicks(ticks);
    if (!time) throw std::runtime_error(fmt::format("{} ticks {} are not a date and time", name, *ticks));
    return time;
}

}  // namespace lark
