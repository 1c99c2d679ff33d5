#include <csignal>

#include <CLI/CLI.hpp>

#include "platform/data_directory.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "sandbox/sandbox.h"

namespace {

void ServeUntilStopped(const std::string& dataDirectory, int port, const std::vector<std::string>& assignments) {
    // Blocked before any thread starts, so that they reach `sigwait` alone.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const lark::platform::DataDirectory directory(dataDirectory);
    const lark::platform::Settings settings(directory.path() / "settings.json", assignments);
    const lark::sandbox::Sandbox sandbox(directory.path(), port, /*durable=*/true,
                                         lark::sandbox::RestAccess::From(settings));
    fmt::print("Sandbox ready. Start each game with --set sandbox.address={}\n", sandbox.address());
    std::fflush(stdout);

    int signal = 0;
    sigwait(&signals, &signal);
}

}  // namespace

int main(int argc, char** argv) {
    int port = 0;
    std::string dataDirectory;
    std::vector<std::string> assignments;
    CLI::App app("Local stand-ins for Larkhollow's hosted services");
    app.add_option("--port", port, "Loopback port; any free one when left out")->check(CLI::Range(0, 65535));
    app.add_option("--data-dir", dataDirectory, "Where the services keep their data")->required();
    app.add_option("--set", assignments, "KEY=VALUE, over the settings.json of that directory");
    app.failure_message(CLI::FailureMessage::help);
    try {
        app.parse(argc, argv);
        ServeUntilStopped(dataDirectory, port, assignments);
        return 0;
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : 2;
    } catch (const std::runtime_error& error) {
        lark::Log::Error("{}", error.what());
        return 1;
    }
}
