/*
 * Answers from `known_`, turns to `Fetch` only for a key that is not there, and leaves every
 * callback in `ready_` until `Poll`.
 */
#include "platform/credentials.h"

namespace lark::platform {

void Credentials::Load(const std::string& key, Callback done) {
    if (known_.contains(key)) {
        ready_.emplace_back(key, std::move(done));
        return;
    }
    Fetch(key, [this, key, done = std::move(done)](const Secret& secret) {
        known_.try_emplace(key, secret);  // A change made meanwhile is newer.
        ready_.emplace_back(key, done);
    });
}

Credentials::Secret Credentials::Known(const std::string& key) const {
    const auto found = known_.find(key);
    return found == known_.end() ? std::nullopt : found->second;
}

void Credentials::Change(const std::string& key, Secret secret) {
    Keep(key, secret);
    known_[key] = std::move(secret);
}

void Credentials::Poll() {
    // Emptying the queue first lets a callback call `Load`. The secret is looked up now, so a
    // later change wins.
    for (const auto& [key, done] : std::exchange(ready_, {})) done(Known(key));
}

}  // namespace lark::platform
