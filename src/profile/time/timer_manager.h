#pragma once

#include <mutex>

#include "engine/sequence/waits.h"
#include "platform/clock.h"
#include "profile/date_time.h"
#include "profile/time/roster.h"

namespace lark::RealTimerSystem {

class Timer;

/// Moves every `Timer` on every 10 ms of real time, whatever the time scale.
///
/// The network is asked in the background (see `NetworkTime`), so that a start does not freeze for up to 5 s. Until
/// it has answered, or failed to, timers wait to start, and whoever else reads the network time waits for
/// `IsAsking` to end.
class TimerManager {
public:
    /// The local time that the network first gave, unchanged for the run. Without one, the device's clock, and the
    /// network is asked again.
    static DateTime GetNetworkTime();
    /// That time moved on to the present.
    static DateTime Now();
    /// The network is being asked for the time.
    static bool IsAsking();
    /// Runs `action` once the network has answered or failed to, at once when it is not being asked:
    /// `StartSequence(TimerManager::AfterAnswer([this] { ... }))`.
    template <class Action>
    static Sequence AfterAnswer(Action action) {
        co_await While(IsAsking);
        action();
    }

private:
    friend class Timer;

    static void AddTimer(Timer& timer);
    static void RemoveTimer(const Timer& timer);
    static void Initialization();
    /// Runs the steps that fell due during the frame, then the starts that waited for the network.
    static void OnFrameEnd();
    static void Step();

    static inline Roster<Timer>& m_listOfTimers = Roster<Timer>::Lasting();
    static inline bool m_initialized = false;
    static inline std::mutex lockObject;
    static inline DateTime m_t;           ///< The device's clock at the last step.
    static inline DateTime m_dt;          ///< The device's clock at initialisation, then the web date.
    static inline DateTime m_cachedTime;  ///< Local; the smallest time until known.
    static inline platform::Clock::Duration nextStepAt_{};  ///< On `Clock::Elapsed`.

    friend struct TimerManagerReset;
};

}  // namespace lark::RealTimerSystem
