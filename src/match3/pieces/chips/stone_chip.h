#pragma once

#include "match3/pieces/chips/brittle_chip.h"
#include "match3/pieces/content/neighbours.h"
#include "match3/session/board/slot.h"

namespace lark {

/// Dead weight: it falls and can be swapped, and a match beside it breaks it unless a block covers it.
class StoneChip : public BrittleChip, public IMuffled {
private:
    bool FeelsNeighbours() const final { return !slot->block; }
};

}  // namespace lark
