#include "sandbox/secrets.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace lark::sandbox {
namespace {

constexpr int kPasswordRounds = 50'000;
using Digest = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string Hex(const auto& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace

std::string NewSecret() {
    std::array<unsigned char, 20> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("The system has no random numbers");
    return Hex(bytes);
}

std::string Fingerprint(std::string_view secret) {
    Digest digest{};
    SHA256(Bytes(secret), secret.size(), digest.data());
    return Hex(digest);
}

std::string PasswordHash(std::string_view password, std::string_view salt) {
    Digest digest{};
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), Bytes(salt),
                          static_cast<int>(salt.size()), kPasswordRounds, EVP_sha256(), digest.size(),
                          digest.data()) != 1) {
        throw std::runtime_error("Cannot hash a password");
    }
    return Hex(digest);
}

std::string Base64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), Bytes(bytes), static_cast<int>(bytes.size()));
    return text;
}

}  // namespace lark::sandbox
