#pragma once

#include "match3/pieces/content/slot_content.h"

namespace lark {

/// An obstacle. It takes every hit on its cell, and the chip and the modifiers there take none.
class IBlock : public ISlotContent {
public:
    virtual bool CanItContainChip() const = 0;
};

}  // namespace lark
