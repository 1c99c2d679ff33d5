#pragma once

#include <string>

namespace lark::tool {

/// What a player has earned, spent and paid for, as the running game has it.
struct Books {
    /// All zeros until a scene has read the profile.
    static Books Read();

    bool operator==(const Books&) const = default;

    /// The stars that no won level accounts for. No play changes it: it is what a new player is given.
    int StarBalance() const { return stars + starsSpent - (level - 1); }
    std::string ToString() const;

    int level = 0;
    int stars = 0;  ///< With those held for an open purchase.
    int tasksDone = 0;
    int starsSpent = 0;  ///< The prices of the tasks done.
    int purchases = 0;   ///< For money, and granted.
    int coins = 0;
};

}  // namespace lark::tool
