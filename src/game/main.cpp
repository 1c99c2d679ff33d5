/*
 * Declares the options, then hands the whole run to RunCommand, which parses the arguments before
 * it calls the lambda. `options` and `scene` are captured by reference, so the lambda sees the
 * parsed values.
 */
#include "game/command_line.h"
#include "game/game.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace {

/// A player's terminal shows only what went wrong.
bool WantsEveryLine() {
    return lark::platform::Device::IsDevelopmentBuild() || lark::platform::Settings::Get().Flag("log.clicks");
}

}  // namespace

int main(int argc, char** argv) {
    lark::platform::HostOptions options;
    std::string scene;

    CLI::App app("Match three, and bring an old house back to life.", "larkhollow");
    lark::AddHostOptions(app, options);
    app.add_option("--scene", scene, "The scene to start in")->type_name("NAME");

    // The game is built inside the lambda so that a std::exception from its constructor or from
    // Start becomes a message and an exit code. It is also destroyed before RunCommand returns.
    return lark::RunCommand(app, argc, argv, [&] {
        lark::Game game(options);
        if (!WantsEveryLine()) lark::Log::SetPrintedLevel(lark::Log::Level::Warning);
        lark::Game::Start(scene);
        game.Run();
        return EXIT_SUCCESS;
    });
}
