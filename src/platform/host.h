#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/system_services.h"

namespace lark::platform {

struct HostOptions {
    /// A virtual clock, posted input and no sound device, in place of the real ones.
    bool headless = false;
    /// Empty for the player's own data directory or, when headless, a temporary one.
    std::filesystem::path dataDirectory;
    glm::ivec2 pixelSize{720, 1280};
    /// Empty for a different game every run.
    std::optional<uint64_t> seed;
    /// "KEY=VALUE" texts, which hold over the settings file.
    std::vector<std::string> settings;
};

/// The settings of a game that a tool or a test starts: it asks no time server and no web page for the time, so it
/// never leaves this machine for it. `others` hold over them, and may name a server on loopback.
std::vector<std::string> WithoutNetworkTime(std::vector<std::string> others = {});

/// Installs every platform service for as long as it lives. When the game cannot run here, the constructor throws
/// `std::runtime_error` with one line for the player.
class Host {
public:
    explicit Host(const HostOptions& options);
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host();

    /// Delivers the answers that have arrived since the last call. The engine calls it at the start of each frame.
    static void Poll();

private:
    SystemServices system_;
};

}  // namespace lark::platform
