#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/service.h"

namespace lark::platform {

/// Passwords and tokens. This base keeps them in memory for the run, and never in a file.
class Credentials : public Service<Credentials> {
public:
    using Secret = std::optional<std::string>;
    using Callback = std::function<void(const Secret&)>;

    /// `done` is called exactly once, from a later `Poll`.
    void Load(const std::string& key, Callback done);
    /// What this run has stored or loaded under the key.
    Secret Known(const std::string& key) const;
    void Set(const std::string& key, std::string secret) { Change(key, std::move(secret)); }
    void Remove(const std::string& key) { Change(key, std::nullopt); }

    virtual void Poll();

protected:
    /// Where the secrets outlive the run. `found` may be called at once or from `Poll`.
    virtual void Fetch(const std::string& /*key*/, Callback found) { found(std::nullopt); }
    virtual void Keep(const std::string& /*key*/, const Secret& /*secret*/) {}

private:
    void Change(const std::string& key, Secret secret);

    std::map<std::string, Secret> known_;
    std::vector<std::pair<std::string, Callback>> ready_;
};

}  // namespace lark::platform
