#pragma once

#include "tool/check.h"
#include "tool/driver.h"
#include "tool/script.h"

namespace lark::tool {

/// Stores the flags of a player who has seen the intro, every conversation and every tutorial.
void MarkStoryAsSeen();

/// Where the tutorial on show wants a tap.
std::optional<Vec2> TutorialTarget();

/// The script command: taps through whatever conversation, level dialogue or tutorial is on show or about to be.
void Follow(Driver& driver, Words arguments);

/// Finds the steps of a house's chain that nothing holds, or that a conversation shares with something else.
void CheckStoryChains(Findings& findings);

}  // namespace lark::tool
