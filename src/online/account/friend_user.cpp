#include "online/account/friend_user.h"

#include <nlohmann/json.hpp>

#include "platform/json_reply.h"
#include "platform/log.h"
#include "profile/stored_text.h"

namespace lark {

std::optional<FriendUser> FriendUser::DeserializeJSON(std::string_view text) try {
    const nlohmann::json record = platform::ParseReply(text);
    const nlohmann::json scores = record.value("score", nlohmann::json::object());
    FriendUser user;
    user.userID = platform::TextAt(record, "userID");
    user.facebookID = platform::TextAt(record, "fbID");
    user.name = platform::TextAt(record, "name");
    for (const auto& [level, score] : scores.items()) {
        user.sessions[stored_text::ToNumber(level)].bestScore = platform::IntOf(score);
    }
    return user;
} catch (const std::exception& error) {
    Log::Error("A friend's record cannot be read: {}", error.what());
    return std::nullopt;
}

}  // namespace lark
