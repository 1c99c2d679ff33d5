#include "profile/time/scheduled_task.h"

#include <cmath>

#include "platform/log.h"
#include "profile/time/true_time.h"

namespace lark {

ScheduledTask::~ScheduledTask() {
    TrueTime::Drop(*this);
}

ScheduledTask::NextCall::NextCall(std::function<void()> action) : action(std::move(action)), time(DateTime{}) {
    this->action();
}

ScheduledTask::NextCall::NextCall(std::function<void()> action, TimeSpan span)
    : NextCall(std::move(action), TrueTime::Now() + span) {}

ScheduledTask::NextCall::NextCall(std::function<void()> action, double seconds)
    : NextCall(std::move(action), std::chrono::milliseconds(std::llrint(seconds * 1000))) {}

void ScheduledTask::Update(DateTime currentTime) {
    if (!nextCall) return TrueTime::Unschedule(*this);
    if (nextCall->time > currentTime) return;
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

}  // namespace lark
