// Whoever names an account may sign in to it, and every account is a friend of every other.

#include <nlohmann/json.hpp>

#include "sandbox/secrets.h"
#include "sandbox/services.h"
#include "sandbox/services/social/portrait.h"
#include "sandbox/services/social/tokens.h"

namespace lark::sandbox {
namespace {

/// Above the ids that the game gives its generated players.
constexpr int64_t kFirstAccount = 100'001;
constexpr size_t kLongestName = 96;  ///< Bytes.

// The reference points into the row, which must outlive it. A value that is not text makes
// std::get throw.
const std::string& Text(const Database::Value& value) {
    return std::get<std::string>(value);
}

// Ids leave as strings, here and in the other replies of this network.
Json Person(const Database::Value& id, const Database::Value& name) {
    return {{"id", std::to_string(std::get<int64_t>(id))}, {"name", Text(name)}};
}

// Account 0 leaves nobody out, as ids start at kFirstAccount; ListAccounts relies on this.
Json EveryoneBut(Database& database, int64_t account) {
    Json people = Json::array();
    for (const auto& row : database.Run("SELECT id, name FROM social_accounts WHERE id != ? ORDER BY id", {account})) {
        people.push_back(Person(row[0], row[1]));
    }
    return {{"data", std::move(people)}};
}

int64_t Caller(const Request& request, Database& database) {
    return Bearer(request, database, Audience::SocialNetwork);
}

// Compares as text, so no number has to be parsed: "abc" and "0100001" just find no row and give
// the 404.
int64_t AccountWithId(Database& database, const std::string& id) {
    const auto rows = database.Run("SELECT id FROM social_accounts WHERE CAST(id AS TEXT) = ?", {id});
    if (rows.empty()) throw Refusal{404, "There is no such account"};
    return std::get<int64_t>(rows[0][0]);
}

Response ListAccounts(const Request&, Database& database) {
    return Response::Of(EveryoneBut(database, 0));
}

// Signing in and signing up are one step: an unknown name makes an account, a known one finds it
// again. IssueToken is asked for a token each time.
Response LogIn(const Request& request, Database& database) {
    const auto name = request.JsonBody().at("name").get<std::string>();
    if (name.empty() || name.size() > kLongestName) throw Refusal{400, "The name is empty or too long"};
    // MAX over an empty table still gives one row, holding null, so the first account gets 100001
    // and the next 100002. A known name breaks UNIQUE and is ignored, which leaves its id as it
    // was; the SELECT below finds the account in both cases.
    database.Run("INSERT OR IGNORE INTO social_accounts SELECT IFNULL(MAX(id) + 1, ?), ? FROM social_accounts",
                 {kFirstAccount, name});
    const auto account = std::get<int64_t>(database.Run("SELECT id FROM social_accounts WHERE name = ?", {name})[0][0]);
    // The player grants whatever the game asks to read.
    Json granted = Json::array();
    // A missing list counts as empty, and entries that are not strings are passed over.
    for (const Json& permission : request.JsonBody().value("permissions", Json::array())) {
        if (permission.is_string()) granted.push_back(permission);
    }
    return Response::Of({{"access_token", IssueToken(database, Audience::SocialNetwork, account)},
                         {"user_id", std::to_string(account)},
                         {"permissions", std::move(granted)}});
}

/// Each ask to publish is kept, so that one can see how often the game asked.
Response LogInToPublish(const Request& request, Database& database) {
    const int64_t account = Caller(request, database);
    const Json body = request.JsonBody();
    // One row for each permission, and the table has no UNIQUE, so asking twice leaves two rows
    // for ListPublishAsks to show.
    for (const Json& permission : body.at("permissions")) {
        database.Run("INSERT INTO social_publish VALUES (?, ?)", {account, permission.get<std::string>()});
    }
    return Response::Of({{"success", true}});
}

Response ListPublishAsks(const Request& request, Database& database) {
    Json asks = Json::array();
    for (const auto& row : database.Run("SELECT permission FROM social_publish WHERE account = ? ORDER BY rowid",
                                        {Caller(request, database)})) {
        asks.push_back({{"permission", Text(row[0])}, {"status", "granted"}});
    }
    return Response::Of({{"data", std::move(asks)}});
}

/// Each opening of the game is kept, with the account signed in at the time (0 for none).
Response Activate(const Request& request, Database& database) {
    // An empty header counts as signed out. 0 is below kFirstAccount and so cannot be mistaken for
    // an account.
    const int64_t account = request.Header("authorization").empty() ? 0 : Caller(request, database);
    database.Run("INSERT INTO social_activations VALUES (?)", {account});
    return Response::Of({{"success", true}});
}

Response ListActivations(const Request&, Database& database) {
    Json accounts = Json::array();
    for (const auto& row : database.Run("SELECT account FROM social_activations ORDER BY rowid")) {
        accounts.push_back(std::to_string(std::get<int64_t>(row[0])));
    }
    return Response::Of({{"data", std::move(accounts)}});
}

Response LogOut(const Request& request, Database& database) {
    RevokeToken(request, database);
    return Response::Of({{"success", true}});
}

// The whole account name goes out as first_name, and friends is the object that EveryoneBut gives,
// with its data wrapper.
Response Me(const Request& request, Database& database) {
    const int64_t account = Caller(request, database);
    const auto rows = database.Run("SELECT name FROM social_accounts WHERE id = ?", {account});
    return Response::Of({{"id", std::to_string(account)},
                         {"first_name", Text(rows.at(0)[0])},
                         {"friends", EveryoneBut(database, account)}});
}

Response Picture(const Request& request, Database& database) {
    // Asks for no token, unlike Me. An unknown id ends in the 404 of AccountWithId before anything
    // is painted.
    return {.contentType = "image/png", .body = PaintPortrait(AccountWithId(database, request.Parameter("id")))};
}

/// The picture of a post to the feed: the game's bird.
Response SharePicture(const Request&, Database&) {
    // No account has number 0; it takes the first colour of both lists in PaintPortrait.
    return {.contentType = "image/png", .body = PaintPortrait(0)};
}

/// An invitation, which has no recipients, is for people who do not play yet: it is kept and never delivered.
Response SendRequest(const Request& request, Database& database) {
    const int64_t sender = Caller(request, database);
    const Json body = request.JsonBody();
    // One id for the whole request; each recipient's row adds its account. With id X and two
    // friends the rows are X_100001 and X_100002, so one friend can delete a copy and leave the
    // other's. An account named twice in "to" would repeat a row id, which is UNIQUE.
    const std::string id = NewSecret().substr(0, 16);
    const auto keep = [&](int64_t recipient) {
        database.Run("INSERT INTO social_requests VALUES (?, ?, ?, ?, ?)",
                     {id + "_" + std::to_string(recipient), sender, recipient, body.at("message").get<std::string>(),
                      body.value("data", "")});
    };
    // AccountWithId makes sure that the account is there and turns the text into the number that
    // the row keeps.
    for (const Json& recipient : body.at("to")) keep(AccountWithId(database, recipient.get<std::string>()));
    // Recipient 0 matches no caller, so ListRequests never shows this row.
    if (body.at("to").empty()) keep(0);
    // The sender gets the bare id. ListRequests gives the id with the recipient added, which is
    // the one that DeleteRequest needs.
    return Response::Of({{"request", id}, {"to", body.at("to")}});
}

Response ListRequests(const Request& request, Database& database) {
    const int64_t account = Caller(request, database);
    Json requests = Json::array();
    // Joined for the sender's name; r.id is spelled out because both tables have an id.
    for (const auto& row : database.Run("SELECT r.id, sender, name, message, data FROM social_requests r JOIN "
                                        "social_accounts a ON a.id = sender WHERE recipient = ? ORDER BY r.rowid",
                                        {account})) {
        requests.push_back({{"id", Text(row[0])},
                            {"from", Person(row[1], row[2])},
                            {"to", {{"id", std::to_string(account)}}},
                            {"message", Text(row[3])},
                            {"data", Text(row[4])}});
    }
    return Response::Of({{"data", std::move(requests)}});
}

Response DeleteRequest(const Request& request, Database& database) {
    const int64_t account = Caller(request, database);
    // The route is a GET, so the verb comes as a parameter, and anything but "delete" is refused
    // before a row goes.
    if (request.Parameter("method") != "delete") throw Refusal{400, "A request can only be deleted"};
    // Matching the recipient keeps a caller from deleting requests made to others, even ones the
    // caller sent. RETURNING tells whether a row went: a second delete of the same id gives the
    // 404.
    const auto deleted = database.Run("DELETE FROM social_requests WHERE id = ? AND recipient = ? RETURNING id",
                                      {request.Parameter("id"), account});
    if (deleted.empty()) throw Refusal{404, "You have no such request"};
    return Response::Of({{"success", true}});
}

Response Post(const Request& request, Database& database) {
    // The body is kept whole as JSON text, so ListPosts can return what the game sent, and the
    // row's number becomes the post's id.
    const auto rows = database.Run("INSERT INTO social_feed VALUES (?, ?) RETURNING rowid",
                                   {Caller(request, database), request.JsonBody().dump()});
    return Response::Of({{"post_id", std::to_string(std::get<int64_t>(rows[0][0]))}});
}

// Oldest first, and only the caller's own posts.
Response ListPosts(const Request& request, Database& database) {
    Json posts = Json::array();
    for (const auto& row :
         database.Run("SELECT post FROM social_feed WHERE account = ? ORDER BY rowid", {Caller(request, database)})) {
        posts.push_back(Json::parse(Text(row[0])));
    }
    return Response::Of({{"data", std::move(posts)}});
}

}  // namespace

// IF NOT EXISTS leaves a table as it is, so a changed column list does not reach a database that
// already has the table. The inserts above name no columns and depend on the order given here.
void AddSocialNetwork(Backend& backend) {
    AddTokenSchema(backend);
    backend.Schema("CREATE TABLE IF NOT EXISTS social_accounts (id INTEGER PRIMARY KEY, name TEXT UNIQUE)");
    backend.Schema("CREATE TABLE IF NOT EXISTS social_publish (account INTEGER, permission TEXT)");
    backend.Schema(
        "CREATE TABLE IF NOT EXISTS social_requests "
        "(id TEXT UNIQUE, sender INTEGER, recipient INTEGER, message TEXT, data TEXT)");
    backend.Schema("CREATE TABLE IF NOT EXISTS social_feed (account INTEGER, post TEXT)");
    backend.Schema("CREATE TABLE IF NOT EXISTS social_activations (account INTEGER)");

    backend.Route("GET", "/social/accounts", ListAccounts);
    backend.Route("POST", "/social/login", LogIn);
    backend.Route("POST", "/social/login/publish", LogInToPublish);
    backend.Route("POST", "/social/logout", LogOut);
    backend.Route("POST", "/social/activate", Activate);
    backend.Route("GET", "/social/activations", ListActivations);
    backend.Route("POST", "/social/apprequests", SendRequest);
    backend.Route("POST", "/social/feed", Post);
    backend.Route("GET", "/social/graph/me", Me);
    backend.Route("GET", "/social/graph/me/apprequests", ListRequests);
    backend.Route("GET", "/social/graph/me/feed", ListPosts);
    backend.Route("GET", "/social/graph/me/permissions", ListPublishAsks);
    backend.Route("GET", "/social/graph/:id/picture", Picture);
    backend.Route("GET", "/social/share.png", SharePicture);
    backend.Route("GET", "/social/graph/:id", DeleteRequest);
}

}  // namespace lark::sandbox
