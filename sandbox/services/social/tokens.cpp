/*
 * Hands out bearer tokens and ties each to an account and an audience. The table holds a token's
 * fingerprint instead of its text, so IssueToken's return value is the caller's one chance to get
 * it. Later calls are matched by fingerprinting their header again. AddTokenSchema must come
 * before the rest.
 */
#include "sandbox/services/social/tokens.h"

#include "sandbox/secrets.h"

namespace lark::sandbox {
namespace {

constexpr int64_t kTokensKept = 64;

}  // namespace

std::string FingerprintOf(const Request& request) {
    constexpr std::string_view kScheme = "Bearer ";
    const std::string header = request.Header("authorization");
    return header.starts_with(kScheme) ? Fingerprint(header.substr(kScheme.size())) : "";
}

void AddTokenSchema(Backend& backend) {
    backend.Schema(
        "CREATE TABLE IF NOT EXISTS social_tokens "
        "(fingerprint TEXT UNIQUE, audience INTEGER, account INTEGER, loaded INTEGER)");
}

std::string IssueToken(Database& database, Audience audience, int64_t account) {
    const std::string token = NewSecret();
    const auto kind = static_cast<int64_t>(audience);
    database.Run("INSERT INTO social_tokens VALUES (?, ?, ?, NULL)", {Fingerprint(token), kind, account});
    // Runs after the insert, so the new row counts among those kept: a 65th token pushes out the
    // one with the lowest rowid. In SQLite, LIMIT -1 means no limit.
    database.Run(
        "DELETE FROM social_tokens WHERE rowid IN (SELECT rowid FROM social_tokens WHERE audience = ? AND account = ? "
        "ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
        {kind, account, kTokensKept});
    return token;
}

int64_t Bearer(const Request& request, Database& database, Audience audience) {
    const auto rows = database.Run("SELECT account FROM social_tokens WHERE fingerprint = ? AND audience = ?",
                                   {FingerprintOf(request), static_cast<int64_t>(audience)});
    if (rows.empty()) throw Refusal{401, "The token is not valid"};
    return std::get<int64_t>(rows[0][0]);
}

void RevokeToken(const Request& request, Database& database) {
    database.Run("DELETE FROM social_tokens WHERE fingerprint = ?", {FingerprintOf(request)});
}

}  // namespace lark::sandbox
