/*
 * Plays a level again and again with the best player under a raised move limit and notes the moves
 * that each game took.
 */
#include "tool/campaign/trial.h"

#include "tool/play/level_game.h"

namespace lark::tool {

std::vector<int> MeasureMovesNeeded(Driver& driver, LevelDesign level, uint64_t firstSeed, int games) {
    level.movesCount = kMostMoves;
    level.bonus = {};

    std::vector<int> movesNeeded;
    for (int game = 0; game < games; ++game) {
        const GameRecord record = PlayGame(driver, level, firstSeed + game, PlayerKind::Best);
        // A win with 20 moves left counts as 25, and a game without a win as 46.
        movesNeeded.push_back(record.result == GameRecord::Result::Win ? kMostMoves - record.movesLeft
                                                                       : kMostMoves + 1);
    }
    return movesNeeded;
}

}  // namespace lark::tool
