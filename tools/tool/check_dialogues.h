#pragma once

#include "tool/check.h"
#include "tool/driver.h"

namespace lark {
struct LevelDesign;
}

namespace lark::tool {

/// Plays through a level's dialogue, on several boards if it asks for a move, and answers what it had to forgive:
/// a move that the board does not offer, a missing phrase, an unknown character. The level scene must be running.
std::vector<std::string> Rehearse(Driver& driver, const LevelDesign& level);

/// Starts the game at the level scene and rehearses every level that has a dialogue.
void CheckDialogues(Driver& driver, Findings& findings);

}  // namespace lark::tool
