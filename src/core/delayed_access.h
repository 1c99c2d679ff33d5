#pragma once

#include "platform/clock.h"

namespace lark {

/// Grants access at most once in each delay, by the device's clock.
class DelayedAccess {
public:
    /// With `fromThisMoment` it starts closed.
    explicit DelayedAccess(float seconds, bool fromThisMoment = false)
        : timeSpan_(std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<float>(seconds))) {
        if (fromThisMoment) ResetTimer();
    }

    bool GetAccess() {
        if (platform::Clock::Get().UtcNow() < nextTime_) return false;
        ResetTimer();
        return true;
    }

    void ResetTimer() { nextTime_ = platform::Clock::Get().UtcNow() + timeSpan_; }
    /// Opens at once.
    void Break() { nextTime_ = kOpen; }

private:
    static constexpr auto kOpen = platform::Clock::UtcTime::min();

    std::chrono::milliseconds timeSpan_;
    platform::Clock::UtcTime nextTime_ = kOpen;
};

}  // namespace lark
