#include "profile/time/true_time.h"

#include <fmt/format.h>

#include "engine/run_reset.h"
#include "engine/scene/markup.h"
#include "engine/sequence/time.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "profile/ports.h"
#include "profile/time/roster.h"
#include "profile/time/scheduled_task.h"

namespace lark {
namespace {

constexpr float kRetrySeconds = 20;

const RunReset kForgetTime{[] { TrueTime::Forget(); }};

/// The device's clock answers for every server, so lives and spins work offline. Only an empty list has no answer.
std::optional<DateTime> AskServers() {
    const std::string setting = platform::Settings::Get().Text("time.trusted_servers", "pool.ntp.org, time.nist.gov");
    const auto servers = SplitList(setting);
    TrueTime::ntpServers.assign(servers.begin(), servers.end());
    return TrueTime::ntpServers.empty() ? std::nullopt : std::optional(DateTime::UtcNow());
}

}  // namespace

DateTime TrueTime::Now() {
    if (!now) throw std::logic_error("Current time is unknow. NTP servers are not avaliable.");
    return *now;
}

void TrueTime::Schedule(ScheduledTask& task) {
    if (!IsKnown()) {
        // Each scheduling waits on its own, and leaves the event once it has run or its task is gone.
        auto id = std::make_shared<Event<DateTime>::ListenerId>();
        *id = onGetTime.Add([&task, id](DateTime) {
            std::erase(task.waitingForTime_, *id);
            onGetTime.Remove(*id);
            Schedule(task);
        });
        task.waitingForTime_.push_back(*id);
        return;
    }
    if (!task.uniqueID.empty())
        tasks.RemoveIf([&](const ScheduledTask& each) { return each.uniqueID == task.uniqueID; });
    tasks.Append(task);
    task.Initialize(Now());
}

void TrueTime::Unschedule(const ScheduledTask& task) {
    // The round may be walking the schedule, and the task may be scheduled again before the next one.
    unscheduledTasks.Add(const_cast<ScheduledTask&>(task));
}

void TrueTime::Drop(const ScheduledTask& task) {
    tasks.Remove(task);
    unscheduledTasks.Remove(task);
    for (const int id : task.waitingForTime_) onGetTime.Remove(id);
}

void TrueTime::Forget() {
    tasks.Clear();
    unscheduledTasks.Clear();
    now.reset();
    timeZone = {};
    ntpServers.clear();
    onGetTime.RemoveAll();
}

void TrueTime::OnCreate() {
    StartSequence(RunClock());
}

Sequence TrueTime::RunClock() {
    const platform::Clock& clock = platform::Clock::Get();
    timeZone = clock.UtcOffset();
    const bool isDebugging = platform::Device::IsDevelopmentBuild();

    std::optional<DateTime> start;
    while (!(start = AskServers())) {
        Log::Error("All NTP servers are not avaliable");
        if (isDebugging) ShowInDebugPanel();
        co_await Seconds(kRetrySeconds);
    }
    SetTime(*start);

    // The first round runs in the frame that learnt the time, so a task that is already due is not held back. That
    // frame's time had passed before the time was read, and counting it too would put the clock ahead by a whole
    // absence when the game comes back to a new scene.
    for (bool first = true;; first = false) {
        if (!first) now = *now + FromSeconds(Time::RealDelta());
        unscheduledTasks.ForEach([](ScheduledTask& task) { tasks.Remove(task); });
        unscheduledTasks.Clear();
        tasks.ForEach([](ScheduledTask& task) { task.Update(Now()); });
        if (isDebugging) ShowInDebugPanel();
        co_await NextFrame();
    }
}

void TrueTime::SetTime(DateTime time) {
    now = time;
    onGetTime.Invoke(Now());
    profile_ports::refreshItemCounters();
}

void TrueTime::ShowInDebugPanel() {
    const std::string zone = (timeZone < TimeSpan{} ? "-" : "") + FormatCountdown(std::chrono::abs(timeZone));
    profile_ports::debugLog("True Time", "System", IsKnown() ? Now().ToString() : "Is Unknown");
    profile_ports::debugLog("True Time Local", "System", IsKnown() ? NowLocal().ToString() : "Is Unknown");
    profile_ports::debugLog("Time Zone", "System", zone);
}

}  // namespace lark
