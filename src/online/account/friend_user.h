#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "profile/user.h"

namespace lark {

/// Another player, of whose levels only the best scores are known.
struct FriendUser : User {
    /// A record that cannot be read is logged and gives none.
    static std::optional<FriendUser> DeserializeJSON(std::string_view text);

    std::string userID;
    bool fake = false;  ///< Generated, to keep the leaderboard lively.
};

}  // namespace lark
