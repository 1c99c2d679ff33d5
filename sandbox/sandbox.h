#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "sandbox/services/rest/access.h"

namespace lark::sandbox {

/// Stand-ins for every hosted service, served on loopback for as long as this lives.
class Sandbox {
public:
    /// Port 0 is any free one. Throws `std::runtime_error` when it cannot listen.
    Sandbox(const std::filesystem::path& directory, int port, bool durable, const RestAccess& access = {});
    ~Sandbox();

    /// For the game, while its `Host` lives: unless the setting "sandbox.address" names one, starts a sandbox in the
    /// data directory and points that setting at it. When it cannot, that is logged and the game plays offline.
    static std::unique_ptr<Sandbox> StartUnlessNamed();

    const std::string& address() const;

private:
    std::unique_ptr<class Backend> backend_;
    std::unique_ptr<class Server> server_;
};

}  // namespace lark::sandbox
