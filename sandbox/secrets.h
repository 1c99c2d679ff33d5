#pragma once

#include <string>
#include <string_view>

namespace lark::sandbox {

// The sandbox lives in the player's data directory, so it keeps hashes and never a password or a token.

/// Forty hexadecimal digits that nobody can guess.
std::string NewSecret();
/// For keeping a token, which is too random to need a salt.
std::string Fingerprint(std::string_view secret);
/// Slow on purpose.
std::string PasswordHash(std::string_view password, std::string_view salt);
std::string Base64(std::string_view bytes);

}  // namespace lark::sandbox
