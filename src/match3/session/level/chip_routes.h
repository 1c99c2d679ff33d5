#pragma once

#include "match3/session/level/level_design.h"

namespace lark {

/// A cell to which gravity, slides and teleports can bring a chip back, so that a board with a gap there never comes to
/// rest.
std::optional<int2> FindEndlessFall(const LevelDesign& level);

}  // namespace lark
