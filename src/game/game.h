#pragma once

#include <memory>
#include <string_view>

#include "engine/engine.h"
#include "platform/host.h"

namespace lark {

namespace sandbox {
class Sandbox;
}

/// One run of Larkhollow, in a window or headless. Its end is a clean quit.
class Game {
public:
    /// Throws `std::runtime_error`, with one line for the player, when the game cannot run here.
    explicit Game(const platform::HostOptions& options);
    ~Game();

    /// Makes the component types known and connects the ports. Tests that bring their own engine call it.
    static void Assemble();
    /// Runs the start hooks and loads a scene, by default the first. Throws `DataError`.
    static void Start(std::string_view scene = {});

    /// Plays in the window until the player quits.
    void Run();

    Engine& engine() { return engine_; }

private:
    platform::Host host_;
    std::unique_ptr<sandbox::Sandbox> sandbox_;
    Engine engine_;
};

}  // namespace lark
