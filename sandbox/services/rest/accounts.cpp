#include "sandbox/secrets.h"
#include "sandbox/services/rest/rest.h"

namespace lark::sandbox::rest {
namespace {

constexpr int64_t kServiceAccount = 1;
constexpr int64_t kTokenSeconds = 30 * 24 * 60 * 60;
/// Every scene asks for a token, and the table must not grow for ever.
constexpr int64_t kTokensKept = 1000;

// The errors of the token endpoint are those of RFC 6749, section 5.2.

std::string Required(const Request& request, const std::string& name) {
    std::string value = request.Parameter(name, "");
    if (value.empty()) throw Refusal{400, "invalid_request"};
    return value;
}

bool IsClient(const Request& request, const RestAccess& access) {
    if (access.clientId.empty() || access.clientSecret.empty()) return false;
    const std::string basic =
        platform::EncodeUrlSegment(access.clientId) + ':' + platform::EncodeUrlSegment(access.clientSecret);
    return request.Header("authorization") == "Basic " + Base64(basic) ||
           (request.Parameter("client_id", "") == access.clientId &&
            request.Parameter("client_secret", "") == access.clientSecret);
}

int64_t CheckPassword(const Request& request, Database& database, const RestAccess& access) {
    const std::string name = Required(request, "username");
    const std::string password = Required(request, "password");
    if (name == access.serviceUser && password == access.servicePassword) return kServiceAccount;

    for (const auto& user : database.Run("SELECT id, salt, hash FROM rest_users WHERE email = ?", {name})) {
        const std::string hash = PasswordHash(password, std::get<std::string>(user[1]));
        if (hash == std::get<std::string>(user[2])) return std::get<int64_t>(user[0]);
    }
    throw Refusal{400, "invalid_grant"};
}

int64_t RedeemRefreshToken(const Request& request, Database& database) {
    const auto rows = database.Run("DELETE FROM rest_tokens WHERE refresh = ? RETURNING user",
                                   {Fingerprint(Required(request, "refresh_token"))});
    if (rows.empty()) throw Refusal{400, "invalid_grant"};
    return std::get<int64_t>(rows[0][0]);
}

Response Grant(const Request& request, Database& database, const RestAccess& access) {
    if (!IsClient(request, access)) {
        Response refusal = Response::Error(401, "invalid_client");
        refusal.headers = {{"WWW-Authenticate", "Basic realm=\"sandbox\""}};
        return refusal;
    }
    const std::string type = Required(request, "grant_type");
    if (type != "password" && type != "refresh_token") throw Refusal{400, "unsupported_grant_type"};
    const int64_t user =
        type == "password" ? CheckPassword(request, database, access) : RedeemRefreshToken(request, database);

    const std::string token = NewSecret();
    const std::string refresh = NewSecret();
    database.Run("INSERT INTO rest_tokens (user, access, refresh, expires) VALUES (?, ?, ?, unixepoch() + ?)",
                 {user, Fingerprint(token), Fingerprint(refresh), kTokenSeconds});
    database.Run("DELETE FROM rest_tokens WHERE id <= last_insert_rowid() - ?", {kTokensKept});

    Response grant = Response::Of(
        {{"token_type", "Bearer"}, {"expires_in", kTokenSeconds}, {"access_token", token}, {"refresh_token", refresh}});
    grant.headers = {{"Cache-Control", "no-store"}, {"Pragma", "no-cache"}};
    return grant;
}

Response Complaint(const char* field, const char* message) {
    return Response::Of({{field, Json::array({message})}}, 422);
}

Response Register(const Request& request, Database& database) {
    const std::string& name = request.Parameter("name");
    const std::string& email = request.Parameter("email");
    const std::string& password = request.Parameter("password");
    if (name.empty()) return Complaint("name", "A name is needed.");
    if (password.empty()) return Complaint("password", "A password is needed.");
    if (email.find('@') == std::string::npos) return Complaint("email", "This is no e-mail address.");

    const std::string salt = NewSecret();
    const Json added = Rows(database.Run(
        "INSERT OR IGNORE INTO rest_users (name, email, salt, hash, complete_name, sector) VALUES (?, ?, ?, ?, ?, ?) "
        "RETURNING json_object('name', name, 'email', email, 'created_at', created_at, 'id', id)",
        {name, email, salt, PasswordHash(password, salt), request.Parameter("completeName", ""),
         request.Parameter("sector", "")}));
    return added.empty() ? Complaint("email", "This address has an account already.") : Response::Of(added[0], 201);
}

}  // namespace

int64_t UserOf(const Request& request, Database& database) {
    constexpr std::string_view kScheme = "Bearer ";
    const std::string header = request.Header("authorization");
    if (header.starts_with(kScheme)) {
        const auto rows = database.Run("SELECT user FROM rest_tokens WHERE access = ? AND expires > unixepoch()",
                                       {Fingerprint(header.substr(kScheme.size()))});
        if (!rows.empty()) return std::get<int64_t>(rows[0][0]);
    }
    throw Refusal{401, "invalid_token"};
}

void AddAccounts(Backend& backend, const RestAccess& access) {
    backend.Schema(R"(CREATE TABLE IF NOT EXISTS rest_users (
        id INTEGER PRIMARY KEY, name TEXT, email TEXT UNIQUE COLLATE NOCASE, salt TEXT, hash TEXT, complete_name TEXT,
        sector TEXT, role TEXT DEFAULT 'player', created_at TEXT DEFAULT CURRENT_TIMESTAMP))");
    backend.Schema(R"(CREATE TABLE IF NOT EXISTS rest_tokens (
        id INTEGER PRIMARY KEY, user INTEGER, access TEXT UNIQUE, refresh TEXT, expires INTEGER))");
    // The villagers give a new player somebody to beat. Without an address, nobody can log in as one.
    backend.Schema(R"(INSERT OR IGNORE INTO rest_users (id, name, role) VALUES (1, 'Larkhollow', 'service'),
        (2, 'Veskra', 'villager'), (3, 'Marrek', 'villager'), (4, 'Pobbin', 'villager'), (5, 'Ybren', 'villager'),
        (6, 'Gorrant', 'villager'), (7, 'Pethwin', 'villager'), (8, 'Tilvane', 'villager'))");

    backend.Route("POST", "/rest/oauth/token",
                  [access](const Request& request, Database& database) { return Grant(request, database, access); });
    backend.Route("POST", "/rest/api/users", Register);
}

}  // namespace lark::sandbox::rest
