#pragma once

#include <cstdint>
#include <string_view>

namespace lark::Eventful {

/// As a message, a step of the unlock chain that was reached. In a task or a conversation, the step it waits for.
struct UserProgression {
    static constexpr uint8_t kDeliverNow = 0;
    /// Tasks count such a message at once; conversations hear it at the next visit of a house.
    static constexpr uint8_t kHoldBack = 255;

    bool operator==(const UserProgression&) const = default;

    uint64_t ID = 0;
    uint8_t Calls = 0;  ///< How many messages it takes.
    uint8_t HouseID = kDeliverNow;
};

/// "7" waits for one message of step 7, and "7 2" for two.
bool ParseValue(std::string_view text, UserProgression& progression);

}  // namespace lark::Eventful
