#pragma once

#include <chrono>

#include "platform/service.h"

namespace lark::platform {

class Clock : public Service<Clock> {
public:
    using Duration = std::chrono::nanoseconds;
    using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;

    /// Time since the run began. It never jumps, whatever is done to the device's clock.
    virtual Duration Elapsed() const = 0;
    /// The device's clock, which the player can change.
    virtual UtcTime UtcNow() const = 0;
    /// Local time minus UTC, now.
    virtual std::chrono::seconds UtcOffset() const = 0;
};

class SystemClock final : public Clock {
public:
    Duration Elapsed() const override;
    UtcTime UtcNow() const override;
    std::chrono::seconds UtcOffset() const override;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// Stands still until it is moved.
class VirtualClock final : public Clock {
public:
    /// A Wednesday noon, far from any midnight, weekend or season.
    static constexpr UtcTime kDefaultStart =
        std::chrono::sys_days{std::chrono::year{2027} / 3 / 10} + std::chrono::hours{12};

    Duration Elapsed() const override { return elapsed_; }
    UtcTime UtcNow() const override { return start_ + std::chrono::floor<UtcTime::duration>(elapsed_); }
    std::chrono::seconds UtcOffset() const override { return offset_; }

    void Advance(Duration duration) { elapsed_ += duration; }
    void SetUtcNow(UtcTime time) { start_ += time - UtcNow(); }
    void SetUtcOffset(std::chrono::seconds offset) { offset_ = offset; }

private:
    Duration elapsed_{};
    UtcTime start_ = kDefaultStart;
    std::chrono::seconds offset_{};
};

}  // namespace lark::platform
