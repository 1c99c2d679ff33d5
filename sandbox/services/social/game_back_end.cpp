/*
 * Keeps one profile per account and stops one device from saving over another's progress.
 * Authenticate trades a token of the social network for one of this back end, which the other
 * handlers then ask for through Caller. LoadUser notes in the token's row which save the device
 * has seen, and SaveUser has IsStale compare that with the present one before it writes.
 */
#include <chrono>

#include <nlohmann/json.hpp>

#include "sandbox/services.h"
#include "sandbox/services/social/tokens.h"

namespace lark::sandbox {
namespace {

std::string UserId(int64_t account) {
    return "player-" + std::to_string(account);
}

int64_t Caller(const Request& request, Database& database) {
    return Bearer(request, database, Audience::GameBackEnd);
}

Response ScriptData(Json data) {
    return Response::Of({{"scriptData", std::move(data)}});
}

int64_t MillisecondsNow() {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now()).time_since_epoch().count();
}

Response Authenticate(const Request& request, Database& database) {
    const int64_t account = Bearer(request, database, Audience::SocialNetwork);
    // A player who comes back keeps the stored row; a new one starts with an empty profile and
    // saved 0. LoadUser counts on this row with its at(0).
    database.Run("INSERT OR IGNORE INTO backend_players VALUES (?, '', 0)", {account});
    return Response::Of(
        {{"userId", UserId(account)}, {"authToken", IssueToken(database, Audience::GameBackEnd, account)}});
}

Response LoadUser(const Request& request, Database& database) {
    const int64_t account = Caller(request, database);
    const auto player = database.Run("SELECT profile, saved FROM backend_players WHERE account = ?", {account}).at(0);
    // The mark belongs to the token and not to the account, so two devices with a token each keep
    // their own.
    database.Run("UPDATE social_tokens SET loaded = ? WHERE fingerprint = ?", {player[1], FingerprintOf(request)});
    Json data{{"userID", UserId(account)}, {"lastSave", std::get<int64_t>(player[1])}};
    // Before the first save the profile key is left out, as empty text would not parse as JSON.
    if (const auto& profile = std::get<std::string>(player[0]); !profile.empty())
        data["profile"] = Json::parse(profile);
    return ScriptData(std::move(data));
}

/// A game that was left running must not save over what another device did since it loaded.
bool IsStale(const Request& request, Database& database, const Json& profile) {
    // Devices A and B load at saved 5, and B saves at 9. A's save finds 9 > 5 and B's device in
    // the stored profile, so it is stale. B's own next save also finds 9 > 5, since saving leaves
    // loaded alone, but the device is the same and it goes through.
    const auto newer = database.Run(
        "SELECT profile FROM backend_players JOIN social_tokens USING (account) WHERE fingerprint = ? AND saved > "
        "loaded",
        {FingerprintOf(request)});
    if (newer.empty()) return false;
    return Json::parse(std::get<std::string>(newer[0][0])).value("device", Json()) != profile.value("device", Json());
}

Response SaveUser(const Request& request, Database& database) {
    const int64_t account = Caller(request, database);
    // Data is a string that itself holds JSON. Wrapped as a request it can be parsed by JsonBody,
    // while the text as sent goes into the table.
    const Request data{.body = request.JsonBody().at("Data")};
    const Json profile = data.JsonBody();
    // Must come before IsStale, whose value() throws on anything but an object.
    if (!profile.is_object()) throw Refusal{400, "The profile is not an object"};
    if (IsStale(request, database, profile)) throw Refusal{409, "Another device has saved since this one loaded"};
    // saved must grow with each save, or IsStale would miss one: with saved 1000 and a clock at
    // 990 it becomes 1001.
    database.Run("UPDATE backend_players SET profile = ?, saved = MAX(?, saved + 1) WHERE account = ?",
                 {data.body, MillisecondsNow(), account});
    return ScriptData(Json::object());
}

Response GetFriends(const Request& request, Database& database) {
    Json friends = Json::array();
    for (const auto& row : database.Run("SELECT account, name, profile FROM backend_players JOIN social_accounts ON "
                                        "id = account WHERE account != ? ORDER BY account",
                                        {Caller(request, database)})) {
        const auto account = std::get<int64_t>(row[0]);
        const auto& profile = std::get<std::string>(row[2]);
        friends.push_back(
            {{"userID", UserId(account)},
             {"fbID", std::to_string(account)},
             {"name", std::get<std::string>(row[1])},
             {"score", profile.empty() ? Json::object() : Json::parse(profile).value("score", Json::object())}});
    }
    return ScriptData({{"friends", std::move(friends)}});
}

}  // namespace

// Makes only its own table; GetFriends also reads social_accounts, which AddSocialNetwork creates.
void AddGameBackEnd(Backend& backend) {
    backend.Schema(
        "CREATE TABLE IF NOT EXISTS backend_players (account INTEGER PRIMARY KEY, profile TEXT, saved INTEGER)");
    backend.Route("POST", "/backend/authenticate", Authenticate);
    backend.Route("POST", "/backend/events/LoadUser", LoadUser);
    backend.Route("POST", "/backend/events/SaveUser", SaveUser);
    backend.Route("POST", "/backend/events/GetFriends", GetFriends);
}

}  // namespace lark::sandbox
