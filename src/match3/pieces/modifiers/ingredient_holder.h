#pragma once

#include "match3/pieces/content/slot_modifier.h"

namespace lark {

/// Marks a cell at which ingredients leave the board.
class IngredientHolder final : public ISlotModifier {};

}  // namespace lark
