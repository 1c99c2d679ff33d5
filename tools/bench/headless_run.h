#pragma once

#include <filesystem>

#include "game/game.h"

namespace lark::bench {

/// The game at 720x1280 on a virtual clock, with no scene yet and a data directory that is removed afterwards.
class HeadlessRun {
public:
    HeadlessRun();

    /// A sixtieth of a second, without drawing.
    void Update();
    /// The same, drawn to the last pixel.
    void Frame();

    Engine& engine() { return game_.engine(); }

private:
    struct DataDirectory {
        ~DataDirectory();
        std::filesystem::path path;
    };

    DataDirectory data_;
    Game game_;
};

}  // namespace lark::bench
