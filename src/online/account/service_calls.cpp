#include "online/account/service_calls.h"

#include <nlohmann/json.hpp>

#include "engine/sequence/pending.h"
#include "platform/game_back_end.h"
#include "platform/json_reply.h"
#include "platform/log.h"
#include "profile/current_user.h"

namespace lark {
namespace {

using Json = nlohmann::json;
using platform::GameBackEnd;
using platform::JsonText;
using platform::ParseReply;
using platform::TextAt;

SequenceOf<Result<Json>> RunScript(std::string eventKey) {
    Pending<GameBackEnd::Response> reply;
    GameBackEnd::Get().LogEvent(eventKey, {}, reply.Callback());
    const GameBackEnd::Response response = co_await reply;
    co_return {response.errors, ParseReply(response.scriptData)};
}

/// The back end gives 0 for an account that has never saved.
std::optional<DateTime> LastSaveIn(Json& data) {
    constexpr int64_t kYear3000 = 32'503'680'000'000;
    const int64_t milliseconds = data["lastSave"].is_number_integer() ? data["lastSave"].get<int64_t>() : 0;
    if (milliseconds <= 0 || milliseconds > kYear3000) return std::nullopt;
    return ServerTimeParse(milliseconds);
}

}  // namespace

SequenceOf<SocialNetwork::Reply> AskGraph(std::string path) {
    Pending<SocialNetwork::Reply> reply;
    SocialNetwork::Get().Graph(path, reply.Callback());
    co_return co_await reply;
}

SequenceOf<OwnedSprite> DownloadPicture(std::string id, std::string size) {
    const auto reply = co_await AskGraph("/" + platform::EncodeUrlSegment(id) + size);
    const OwnedSprite picture = OwnedSprite::Decode(reply.raw);
    if (!picture) Log::Warning("A player's picture did not arrive. {}", reply.error);
    co_return picture;
}

Result<std::string> FirstNameIn(const std::string& record) {
    const Json me = ParseReply(record);
    if (me.is_null()) return {.error = "Getting FB info error"};
    return {.result = TextAt(me, "first_name")};
}

SequenceOf<Result<std::string>> AskFirstName() {
    co_return FirstNameIn((co_await AskGraph("/me?fields=id,first_name,friends")).raw);
}

SequenceOf<Result<std::string>> Authenticate(std::string accessToken) {
    Pending<GameBackEnd::Response> reply;
    GameBackEnd::Get().Authenticate(accessToken, reply.Callback());
    const GameBackEnd::Response response = co_await reply;
    if (response.HasErrors()) co_return {.error = "GameSpark Connection failed:\n" + response.errors};
    if (response.userId.empty()) co_return {.error = "GameSpark Connection failed"};
    co_return {.result = response.userId};
}

SequenceOf<Result<std::shared_ptr<CurrentUser>>> LoadUser() {
    auto [error, data] = co_await RunScript("LoadUser");
    if (!error.empty()) co_return {.error = error};

    const auto user = data.contains("profile") ? CurrentUser::DeserializeJSON(JsonText(data["profile"]))
                                               : std::make_shared<CurrentUser>();
    // Without its owner's id, a reply that has no profile proves nothing about the account.
    if (!user || TextAt(data, "userID").empty()) co_return {.error = "The cloud profile cannot be read"};
    user->userID = TextAt(data, "userID");
    user->lastSave = LastSaveIn(data);
    co_return {.result = user};
}

SequenceOf<Result<std::vector<FriendUser>>> GetFriends() {
    auto [error, data] = co_await RunScript("GetFriends");
    Result<std::vector<FriendUser>> friends{.error = error};
    for (const Json& record : data["friends"]) {
        if (auto user = FriendUser::DeserializeJSON(JsonText(record))) friends.result.push_back(std::move(*user));
    }
    co_return friends;
}

DateTime ServerTimeParse(int64_t milliseconds) {
    return DateTime::From(platform::Clock::UtcTime(std::chrono::milliseconds(milliseconds)));
}

}  // namespace lark
