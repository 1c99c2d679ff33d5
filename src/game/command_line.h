#pragma once

// For the mains only: CLI11 is slow to compile.

#include <functional>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "game/launch_options.h"
#include "platform/host.h"

namespace lark {

/// --data-dir, --size and --set.
inline void AddHostOptions(CLI::App& app, platform::HostOptions& options) {
    const auto setSize = [&options](const std::string& text) {
        const auto size = ParsePixelSize(text);
        if (!size) throw CLI::ValidationError("--size", "expected a size such as 720x1280");
        options.pixelSize = *size;
    };
    const auto isAssignment = [](const std::string& text) {
        return std::string(text.find('=') == std::string::npos || text.starts_with('=') ? "expected KEY=VALUE" : "");
    };
    app.add_option("--data-dir", options.dataDirectory, "Where progress and settings are kept")->type_name("DIR");
    app.add_option_function<std::string>("--size", setSize, "The window's size in pixels")->type_name("WxH");
    app.add_option("--set", options.settings, "A setting, which holds over settings.json")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false)
        ->check(isAssignment);
}

/// Reads the command line, then gives the exit code of `run`. Bad usage and exceptions become a message and a code.
inline int RunCommand(CLI::App& app, int argc, char** argv, const std::function<int()>& run) {
    try {
        app.failure_message(CLI::FailureMessage::help);
        app.parse(argc, argv);
        return run();
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? EXIT_SUCCESS : kUsageExitCode;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", app.get_name(), error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace lark
