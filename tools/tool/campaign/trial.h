#pragma once

#include "match3/session/level/level_design.h"
#include "tool/driver.h"

namespace lark::tool {

/// No level grants more.
constexpr int kMostMoves = 45;

/// How many moves the best player needs in each of some games: one more than `kMostMoves` for a game that it does not
/// win. As the player takes no notice of the moves left, this tells its chance with any number of them.
std::vector<int> MeasureMovesNeeded(Driver& driver, LevelDesign level, uint64_t firstSeed, int games);

}  // namespace lark::tool
