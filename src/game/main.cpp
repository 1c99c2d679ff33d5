#include "game/command_line.h"
#include "game/game.h"

int main(int argc, char** argv) {
    lark::platform::HostOptions options;
    std::string scene;

    CLI::App app("Match three, and bring an old house back to life.", "larkhollow");
    lark::AddHostOptions(app, options);
    app.add_option("--scene", scene, "The scene to start in")->type_name("NAME");

    return lark::RunCommand(app, argc, argv, [&] {
        lark::Game game(options);
        lark::Game::Start(scene);
        game.Run();
        return EXIT_SUCCESS;
    });
}
