#include "profile/time/timer_manager.h"

#include <utility>

#include "engine/engine.h"
#include "engine/run_reset.h"
#include "platform/log.h"
#include "profile/network_time.h"
#include "profile/time/real_timer.h"

namespace lark::RealTimerSystem {

using platform::Clock;

constexpr std::chrono::milliseconds kStep{10};
/// Every step of a frame reads the same device clock, so the steps after its first find nothing to do. A second's
/// worth is plenty, and a phone that wakes after a day is not held up by millions of them.
constexpr int64_t kMostStepsInAFrame = 100;

// The engine forgets `OnFrameEnd` as it ends, so the next run initialises again.
struct TimerManagerReset {
    static void Forget() {
        TimerManager::m_listOfTimers.Clear();
        TimerManager::m_initialized = false;
        TimerManager::m_cachedTime = {};
    }
};

namespace {
const RunReset kForgetTimers{[] { TimerManagerReset::Forget(); }};
}  // namespace

DateTime TimerManager::GetNetworkTime() {
    if (m_cachedTime != DateTime{}) return m_cachedTime;
    if (const auto answer = NetworkTime::Answer()) {
        m_cachedTime = DateTime::From(*answer).ToLocal();
        if (NetworkTime::IsWebDate()) m_dt = m_cachedTime;
        return m_cachedTime;
    }
    return DateTime::From(NetworkTime::Now()).ToLocal();
}

DateTime TimerManager::Now() {
    return DateTime::From(NetworkTime::Now()).ToLocal();
}

bool TimerManager::IsAsking() {
    return NetworkTime::IsPending();
}

void TimerManager::AddTimer(Timer& timer) {
    Initialization();
    m_listOfTimers.Add(timer);
}

void TimerManager::RemoveTimer(const Timer& timer) {
    m_listOfTimers.Remove(timer);
}

void TimerManager::Initialization() {
    if (std::exchange(m_initialized, true)) return;
    Log::Info("Initializing TimerManagzer");
    m_dt = DateTime::Now();
    NetworkTime::Start();
    m_t = m_dt;
    nextStepAt_ = Clock::Get().Elapsed() + kStep;
    Engine::onFrameEnd.Add(OnFrameEnd);
    Log::Info("Initializing TimerManager : FINISHED");
}

void TimerManager::OnFrameEnd() {
    const Clock::Duration now = Clock::Get().Elapsed();
    if (nextStepAt_ <= now) {
        const int64_t due = (now - nextStepAt_) / kStep + 1;
        nextStepAt_ += due * kStep;
        for (int64_t step = 0; step < std::min(due, kMostStepsInAFrame); ++step) Step();
    }
    if (IsAsking()) return;
    // Together: the first to start asks the network again, and the others must not wait for that.
    m_listOfTimers.ForEach([](Timer& timer) { timer.CatchUp(); });
}

void TimerManager::Step() {
    const std::scoped_lock lock(lockObject);
    const DateTime now = DateTime::Now();
    const double elapsed = std::chrono::duration<double, std::milli>(now - m_t).count();
    m_t = now;
    m_listOfTimers.ForEach([&](Timer& timer) { timer.Tick(elapsed); });
}

}  // namespace lark::RealTimerSystem
