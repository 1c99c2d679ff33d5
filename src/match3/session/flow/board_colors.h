#pragma once

#include "match3/session/flow/session_info.h"

namespace lark {

/// Gives a colour to every piece that the level leaves open, as the rule advises, and then turns the level's
/// colours into those shown.
void ChooseBoardColors(LevelDesign& level, LevelRule& rule, const ColorMask& mask);

}  // namespace lark
