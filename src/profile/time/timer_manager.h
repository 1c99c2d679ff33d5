#pragma once

#include "profile/date_time.h"

namespace lark::RealTimerSystem {

class Timer;

/// Moves every `Timer` on at the end of each frame, whatever the time scale.
class TimerManager {
public:
    /// The local time that the network first gave, unchanged for the run; without one, the device's clock.
    static DateTime GetNetworkTime();
    /// The same, moved on to the present.
    static DateTime Now();

private:
    friend class Timer;

    static void AddTimer(Timer& timer);
    static void RemoveTimer(const Timer& timer);
    static void Initialization();
    static void Step();
};

}  // namespace lark::RealTimerSystem
