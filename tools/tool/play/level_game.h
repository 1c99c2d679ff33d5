#pragma once

#include <string>

#include "match3/session/level/level_design.h"
#include "tool/driver.h"
#include "tool/play/players.h"

namespace lark {
class SessionInfo;
}

namespace lark::tool {

/// A game is stuck after so many seconds without a move made or possible.
inline constexpr int kStuckSeconds = 60;

struct GameRecord {
    enum class Result { Win, Lose, Stuck };

    /// One line of JSON.
    std::string ToLine() const;

    int level = 0;
    uint64_t seed = 0;
    Result result = Result::Stuck;
    int score = 0;
    int movesLeft = 0;   ///< Of a win: before the bonus spent them.
    int64_t frames = 0;  ///< From the start button on.
    uint64_t board = 0;  ///< A hash of the last one.
};

/// Plays a level once in the running level scene, without boosters or bought moves. What happens follows from the
/// arguments and the driver's frame rate alone.
GameRecord PlayGame(Driver& driver, LevelDesign level, uint64_t seed, PlayerKind player,
                    int stuckSeconds = kStuckSeconds);

/// Starts it in the running level scene, without boosters or bought moves. Its board is not built yet.
SessionInfo& StartLevel(Driver& driver, LevelDesign level, uint64_t seed);

}  // namespace lark::tool
