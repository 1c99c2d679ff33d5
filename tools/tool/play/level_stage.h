#pragma once

#include "game/game.h"
#include "tool/driver.h"

namespace lark::tool {

/// A headless game in the level scene, ready for `PlayGame`.
struct LevelStage {
    /// Throws `Failure` when the game has no levels.
    explicit LevelStage(uint64_t seed = 1, int framesPerSecond = Driver::kFramesPerSecond);

    Game game;
    Driver driver;
};

}  // namespace lark::tool
