#include "online/account/friend_user.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/json_reply.h"
#include "platform/log.h"
#include "profile/stored_text.h"

namespace lark {

namespace {

/// A member that is missing leaves its field empty; one that holds anything but a text is a damaged record.
std::string TextMember(const nlohmann::json& record, const char* member) {
    const auto found = record.find(member);
    if (found != record.end() && !found->is_string()) throw std::runtime_error(std::string(member) + " is no text");
    return platform::TextAt(record, member);
}

}  // namespace

std::optional<FriendUser> FriendUser::DeserializeJSON(std::string_view text) try {
    const nlohmann::json record = platform::ParseReply(text);
    // The reader answers null for a text that is no JSON object, or that is nested too deep.
    if (record.is_null()) throw std::runtime_error("it is no JSON object");
    // Read again in the record's own order, so that a later entry for a level replaces an earlier one.
    const nlohmann::ordered_json scores =
        nlohmann::ordered_json::parse(text).value("score", nlohmann::ordered_json::object());
    if (!scores.is_object()) throw std::runtime_error("score is no object");
    FriendUser user;
    user.userID = TextMember(record, "userID");
    user.facebookID = TextMember(record, "fbID");
    user.name = TextMember(record, "name");
    for (const auto& [level, score] : scores.items()) {
        user.sessions[stored_text::ToNumber(level)].bestScore = platform::IntOf(nlohmann::json(score));
    }
    return user;
} catch (const std::exception& error) {
    Log::Error("A friend's record cannot be read: {}", error.what());
    return std::nullopt;
}

}  // namespace lark
