/*
 * Keeps secrets in the desktop's secret service through libsecret. `Fetch` and `Keep` post the
 * blocking calls to `worker_`, and the answers they return are delivered from `Poll`, which is
 * where failures get reported.
 */
#include "platform/keyring_credentials.h"

#include <libsecret/secret.h>

#include "platform/log.h"

namespace lark::platform {
namespace {

// Gives a secret that is still being stored a chance to arrive before the game closes.
constexpr std::chrono::seconds kQuitGrace{2};

const SecretSchema kSchema{
    "org.larkhollow.Credential",
    SECRET_SCHEMA_NONE,
    {{"owner", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"key", SECRET_SCHEMA_ATTRIBUTE_STRING}},
};

// Takes ownership of the error and frees it; null, which means success, gives an empty text.
std::string TakeMessage(GError* error) {
    if (!error) return {};
    std::string message = error->message;
    g_error_free(error);
    return message;
}

}  // namespace

KeyringCredentials::~KeyringCredentials() {
    worker_.Wait(kQuitGrace);
}

// The jobs only pass `this` on to their answers, which `worker_` runs while we live.

void KeyringCredentials::Fetch(const std::string& key, Callback found) {
    worker_.Post([this, owner = owner_, key, found = std::move(found)]() -> Worker::Answer {
        GError* error = nullptr;
        gchar* text =
            secret_password_lookup_sync(&kSchema, nullptr, &error, "owner", owner.c_str(), "key", key.c_str(), nullptr);
        // A null `text` means no such secret or a failed lookup. `found` gets nothing in both
        // cases, and the error alone tells them apart.
        const Secret secret = text ? Secret(text) : std::nullopt;
        secret_password_free(text);
        return [this, found, secret, message = TakeMessage(error)] {
            Report(message);
            found(secret);
        };
    });
}

void KeyringCredentials::Keep(const std::string& key, const Secret& secret) {
    worker_.Post([this, owner = owner_, key, secret]() -> Worker::Answer {
        GError* error = nullptr;
        if (secret) {
            secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, ("Larkhollow: " + key).c_str(),
                                       secret->c_str(), nullptr, &error, "owner", owner.c_str(), "key", key.c_str(),
                                       nullptr);
        } else {
            // An empty `secret` deletes the stored entry. The final null ends the list of
            // attributes.
            secret_password_clear_sync(&kSchema, nullptr, &error, "owner", owner.c_str(), "key", key.c_str(), nullptr);
        }
        return [this, message = TakeMessage(error)] { Report(message); };
    });
}

void KeyringCredentials::Report(const std::string& error) {
    // The exchange is reached for a real error alone, so successes do not use up the single
    // warning.
    if (error.empty() || std::exchange(reported_, true)) return;
    Log::Warning("No secret service ({}): sign-ins last until the game is closed", error);
}

void KeyringCredentials::Poll() {
    // Lets answers that come within the patience be delivered in this same call, whatever the
    // timing of the worker.
    if (rules_.headless) worker_.Wait(rules_.patience);
    worker_.Deliver();
    Credentials::Poll();
}

}  // namespace lark::platform
