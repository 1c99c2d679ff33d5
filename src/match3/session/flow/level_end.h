#pragma once

#include "engine/sequence/sequence.h"

namespace lark {

// The three ways in which the running session is entered in the profile. The first two end on their result page.

Sequence WinLevel();
Sequence LoseLevel();
void EscapeLevel();

}  // namespace lark
