#pragma once

#include <string>

#include "sandbox/backend.h"

namespace lark::sandbox {

/// Who may present a token, and where.
enum class Audience { SocialNetwork, GameBackEnd };

void AddTokenSchema(Backend& backend);
/// An account keeps only its latest few, so that the table cannot grow for ever.
std::string IssueToken(Database& database, Audience audience, int64_t account);
/// The account whose token the call bears. Refuses any other call with status 401.
int64_t Bearer(const Request& request, Database& database, Audience audience);
/// The key of the call's token in the table social_tokens.
std::string FingerprintOf(const Request& request);
void RevokeToken(const Request& request, Database& database);

}  // namespace lark::sandbox
