/*
 * Turns the callback-style requests of the back end and the social network into sequences, by
 * passing each one the callback of a `Pending` and awaiting that. Replies to the back end's
 * scripts arrive as JSON beside an error text, and the readers below turn them into profiles and
 * friends. A failure travels as the `error` string of a `Result`, where empty means success, so
 * callers must test it before they use `result`. `SaveUser` is no sequence and reports through a
 * plain callback.
 */
#include "online/account/service_calls.h"

#include <nlohmann/json.hpp>

#include "engine/sequence/pending.h"
#include "engine/sequence/time.h"
#include "online/account/account_layer.h"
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

// The key is taken by value because the sequence outlives the call that started it. The script's
// data is parsed even beside an error, so it is for the caller to look at the error first.
SequenceOf<Result<Json>> RunScript(std::string eventKey) {
    Pending<GameBackEnd::Response> reply;
    GameBackEnd::Get().LogEvent(eventKey, {}, reply.Callback());
    const GameBackEnd::Response response = co_await reply;
    co_return {response.errors, ParseReply(response.scriptData)};
}

/// A reply without a readable time, or with one outside the clock's range, has none.
std::optional<DateTime> LastSaveIn(Json& data) {
    constexpr int64_t kYear3000 = 32'503'680'000'000;
    // On a non-const nlohmann value `[]` adds a null under a missing key, which is why `data` is
    // not const. An absent time therefore fails this test, as does one written as text or as 1.5.
    if (!data["lastSave"].is_number_integer()) return std::nullopt;
    const int64_t milliseconds = data["lastSave"].get<int64_t>();
    // Zero and the limit itself pass. An unsigned number too large for `int64_t` has turned
    // negative by now and is refused too.
    if (milliseconds < 0 || milliseconds > kYear3000) return std::nullopt;
    return AccountLayer::ServerTimeParse(milliseconds);
}

/// A copy from outside that reads but makes no sense is refused as one that does not read, so the device's game stays.
std::string NonsenseIn(const CurrentUser& user) {
    // Gives the first problem found, and an empty string when there is none. Levels count from 1,
    // while counts and scores may be zero.
    if (user.currentLevel < 1) return fmt::format("the current level is {}", user.currentLevel);
    if (user.stars < 0 || user.consecutiveWins < 0) return "a count is below zero";
    for (const auto& [item, count] : user.inventory) {
        if (count < 0) return fmt::format("it holds {} of item {}", count, static_cast<int>(item));
    }
    for (const auto& [level, statistic] : user.sessions) {
        if (statistic.bestScore < 0) return fmt::format("level {} has a score of {}", level, statistic.bestScore);
    }
    return {};
}

LoadedUser LoadedUserIn(Json& data) {
    // A reply without a profile is a success with a fresh one; only a profile that is present and
    // unreadable gives null.
    const auto user = data.contains("profile") ? CurrentUser::DeserializeJSON(JsonText(data["profile"]))
                                               : std::make_shared<CurrentUser>();
    // Null skips the checks here and is caught below. The log gets the detail, the caller only the
    // general message.
    if (const std::string nonsense = user ? NonsenseIn(*user) : ""; !nonsense.empty()) {
        Log::Error("The cloud profile cannot be read: {}", nonsense);
        return {.error = "The cloud profile cannot be read"};
    }
    if (!user) return {.error = "The cloud profile cannot be read"};
    // The id and the time stand beside the profile in the reply, so they are set after it is read,
    // and on a fresh profile as well.
    user->userID = TextAt(data, "userID");
    user->lastSave = LastSaveIn(data);
    return {.result = user};
}

}  // namespace

void StillWhileCovered(bool isGameShown) {
    Time::SetScale(isGameShown ? 1 : 0);
}

SequenceOf<SocialNetwork::Reply> AskGraph(std::string path) {
    Pending<SocialNetwork::Reply> reply;
    SocialNetwork::Get().Graph(path, reply.Callback());
    co_return co_await reply;
}

SequenceOf<OwnedSprite> DownloadPicture(std::string id, std::string size) {
    // The id is encoded so that it stays one segment of the path. With the default size, "42" asks
    // for "/42/picture?type=square&height=128&width=128".
    const auto reply = co_await AskGraph("/" + platform::EncodeUrlSegment(id) + size);
    const OwnedSprite picture = OwnedSprite::Decode(reply.raw);
    if (!picture) Log::Warning("A player's picture did not arrive. {}", reply.error);
    co_return picture;
}

Result<std::string> FirstNameIn(const std::string& record) {
    const Json me = ParseReply(record);
    // Only a record that parses to null counts as a failure here.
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
    // A reply without errors can still lack an id. It is refused, since `GetActualUser` takes an
    // empty id to mean a copy without an account.
    if (response.userId.empty()) co_return {.error = "GameSpark Connection failed"};
    co_return {.result = response.userId};
}

SequenceOf<LoadedUser> LoadUser(std::function<void(const LoadedUser&)> onComplete, bool* carriesProfile) {
    auto [error, data] = co_await RunScript("LoadUser");
    // Written after the wait, so the pointer must stay valid until then. It tells a stored copy
    // from the fresh profile made in its absence, as both are successes.
    if (carriesProfile) *carriesProfile = error.empty() && data.contains("profile");
    const LoadedUser result = error.empty() ? LoadedUserIn(data) : LoadedUser{.error = error};
    if (onComplete) onComplete(result);
    co_return result;
}

void SaveUser(std::function<void(const Result<>&)> onComplete) {
    const auto done = [onComplete = std::move(onComplete)](const GameBackEnd::Response& response) {
        if (response.HasErrors()) Log::Error("{}", response.errors);
        if (onComplete) onComplete({.error = response.errors});
    };
    // The profile is serialised now, so changes made while the answer is awaited are not in this
    // upload.
    GameBackEnd::Get().LogEvent("SaveUser", {{"Data", CurrentUser::main().SerializeJSON()}}, done);
}

SequenceOf<Result<std::vector<FriendUser>>> GetFriends() {
    auto [error, data] = co_await RunScript("GetFriends");
    Result<std::vector<FriendUser>> friends{.error = error};
    // Missing friends read as null, which loops zero times. A record that cannot be read is
    // dropped without an error: of three with one unreadable, two are returned.
    for (const Json& record : data["friends"]) {
        if (auto user = FriendUser::DeserializeJSON(JsonText(record))) friends.result.push_back(std::move(*user));
    }
    co_return friends;
}

}  // namespace lark
