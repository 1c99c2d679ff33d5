#pragma once

#include <string>
#include <vector>

#include "tool/driver.h"
#include "tool/play/level_game.h"
#include "tool/play/players.h"
#include "tool/script.h"

namespace lark::tool {

struct PlayOptions {
    /// Each a number, a range "1-30", either of those after "random:", or a file.
    std::vector<std::string> levels;
    int games = 1;      ///< Of each level.
    uint64_t seed = 1;  ///< Of each level's first game; the others count up from it.
    int framesPerSecond = Driver::kFramesPerSecond;
    PlayerKind player = PlayerKind::Best;
    int jobs = 1;
    int stuckSeconds = kStuckSeconds;
};

/// The first and the last of "7" or "1-30"; nothing for any other word.
std::optional<std::pair<int, int>> ReadRange(std::string_view word);

/// A level as `play` reads it from a file, refused as the game would refuse it. Throws `Failure`.
LevelDesign ReadLevelFile(const std::string& path);

/// The subcommand. It fails when a game gets stuck or logs a fault.
int Play(const PlayOptions& options);

int PrintRandomLevel(int number);

/// The script command.
void Autoplay(Driver& driver, Words arguments);

}  // namespace lark::tool
