#pragma once

#include "platform/clock.h"

namespace lark {

/// Grants access at most once in each delay, by the device's clock.
class DelayedAccess {
public:
    /// With `fromThisMoment` it starts closed.
    explicit DelayedAccess(float seconds, bool fromThisMoment = false)
        : timeSpan(std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<float>(seconds))) {
        if (fromThisMoment) ResetTimer();
    }

    bool GetAccess() {
        if (platform::Clock::Get().UtcNow() < nextTime) return false;
        ResetTimer();
        return true;
    }

    void ResetTimer() { nextTime = platform::Clock::Get().UtcNow() + timeSpan; }
    /// Opens at once.
    void Break() { nextTime = kOpen; }

    static constexpr auto kOpen = platform::Clock::UtcTime::min();

    std::chrono::milliseconds timeSpan;
    platform::Clock::UtcTime nextTime = kOpen;
};

}  // namespace lark
