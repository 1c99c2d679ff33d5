#include "online/account/friend_user.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/json_reply.h"
#include "platform/log.h"
#include "profile/stored_text.h"

namespace lark {

std::optional<FriendUser> FriendUser::DeserializeJSON(std::string_view text) try {
    const nlohmann::json record = platform::ParseReply(text);
    // The reader answers null for a text that is no JSON object, or that is nested too deep.
    if (record.is_null()) throw std::runtime_error("it is no JSON object");
    // Read again in the record's own order, so that a later entry for a level replaces an earlier one.
    const nlohmann::ordered_json scores =
        nlohmann::ordered_json::parse(text).value("score", nlohmann::ordered_json::object());
    FriendUser user;
    user.userID = platform::TextAt(record, "userID");
    user.facebookID = platform::TextAt(record, "fbID");
    user.name = platform::TextAt(record, "name");
    for (const auto& [level, score] : scores.items()) {
        user.sessions[stored_text::ToNumber(level)].bestScore = platform::IntOf(nlohmann::json(score));
    }
    return user;
} catch (const std::exception& error) {
    Log::Error("A friend's record cannot be read: {}", error.what());
    return std::nullopt;
}

}  // namespace lark
