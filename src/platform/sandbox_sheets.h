#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lark::platform {

/// On a phone the system draws the payment sheet and the ad network plays its videos. The sandbox has no screen of
/// its own, so the game lends it one. Each sheet answers exactly once.
struct SandboxSheets {
    enum class Payment { Confirmed, Cancelled, Declined };

    static inline std::function<void(std::string_view product, std::string price, std::function<void(Payment)> answer)>
        askToPay;
    static inline std::function<void(float seconds, std::function<void(bool watched)> answer)> playVideo;
};

}  // namespace lark::platform
