#pragma once

#include <chrono>

namespace lark::platform {

struct NetworkRules {
    /// Nothing but loopback is reached, and a call is answered by the very next `Poll`: the virtual clock outruns any
    /// server, and a replayed game must get each answer in the same frame.
    bool headless = false;
    /// The real time after which a headless game takes a call to be stalled. The setting "network.patience".
    std::chrono::milliseconds patience{20'000};
};

}  // namespace lark::platform
