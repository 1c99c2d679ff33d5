#pragma once

#include "platform/credentials.h"
#include "platform/network_rules.h"
#include "platform/worker.h"

namespace lark::platform {

/// Keeps secrets with the desktop's secret service too. Without one it says so once, and they last for the run.
class KeyringCredentials final : public Credentials {
public:
    /// Games of different `owner`s, which are their data directories, do not see each other's secrets.
    KeyringCredentials(std::string owner, NetworkRules rules) : owner_(std::move(owner)), rules_(rules) {}
    /// Gives the last changes a moment to arrive.
    ~KeyringCredentials() override;

    void Poll() override;

private:
    void Fetch(const std::string& key, Callback found) override;
    void Keep(const std::string& key, const Secret& secret) override;
    void Report(const std::string& error);

    std::string owner_;
    NetworkRules rules_;
    bool reported_ = false;
    Worker worker_;
};

}  // namespace lark::platform
