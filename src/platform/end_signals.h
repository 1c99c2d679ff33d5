#pragma once

#include <string_view>

namespace lark::platform {

/// While one lives, SIGTERM and SIGINT only ask the game to end, so that it ends as it does when paused and closed.
/// A second one ends the process at once, should that ending ever hang.
class EndSignals {
public:
    EndSignals();
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;
    ~EndSignals();

    /// The name of the signal that asked, or empty.
    static std::string_view Received();
};

}  // namespace lark::platform
