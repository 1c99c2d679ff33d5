#include "profile/time/timer_manager.h"

#include <utility>

#include "engine/engine.h"
#include "engine/run_reset.h"
#include "platform/log.h"
#include "profile/network_time.h"
#include "profile/time/real_timer.h"
#include "profile/time/roster.h"

namespace lark::RealTimerSystem {
namespace {

auto& timers = Roster<Timer>::Lasting();
bool initialized = false;
// The engine forgets `Step` as it ends, so the next run initialises again.
const RunReset kForgetTimers{[] {
    timers.Clear();
    initialized = false;
}};

}  // namespace

DateTime TimerManager::GetNetworkTime() {
    const auto answer = NetworkTime::Answer();
    return answer ? DateTime::From(*answer).ToLocal() : Now();
}

DateTime TimerManager::Now() {
    return DateTime::From(NetworkTime::Now()).ToLocal();
}

void TimerManager::AddTimer(Timer& timer) {
    Initialization();
    timers.Add(timer);
}

void TimerManager::RemoveTimer(const Timer& timer) {
    timers.Remove(timer);
}

void TimerManager::Initialization() {
    if (std::exchange(initialized, true)) return;
    Log::Info("Initializing TimerManagzer");
    NetworkTime::Start();
    Engine::onFrameEnd.Add(Step);
    Log::Info("Initializing TimerManager : FINISHED");
}

void TimerManager::Step() {
    const DateTime deviceTime = DateTime::UtcNow();
    timers.ForEach([&](Timer& timer) { timer.Tick(deviceTime); });
}

}  // namespace lark::RealTimerSystem
