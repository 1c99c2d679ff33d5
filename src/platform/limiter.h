#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace lark::platform {

/// Turns a mix down at once where it would clip, and slowly up again.
class Limiter {
public:
    void Process(std::span<float> samples) {
        for (float& sample : samples) {
            gain_ += (1 - gain_) * kRecovery;
            if (std::abs(sample) * gain_ > kCeiling) gain_ = kCeiling / std::abs(sample);
            sample *= gain_;
        }
    }

private:
    static constexpr float kCeiling = 0.95f;
    static constexpr float kRecovery = 1.f / 16'000;  ///< Each sample: about 0.2 s of stereo.

    float gain_ = 1;
};

}  // namespace lark::platform
