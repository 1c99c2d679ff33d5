#pragma once

#include <string>

#include "platform/host.h"

namespace lark::tool {

/// Whatever is left empty here is taken from the script's header.
struct RunOptions {
    std::string script;
    std::string scene;
    platform::HostOptions host{.headless = true, .pixelSize = {0, 0}};
};

/// The subcommand. Each life of the game is a child process, so nothing but its data directory and the time of day
/// gets across a restart.
int Run(RunOptions options);

}  // namespace lark::tool
