#pragma once

#include "match3/pieces/content/slot_modifier.h"
#include "match3/session/goals/ingredients_goal.h"

namespace lark {

/// Marks a cell at which ingredients leave the board.
class IngredientHolder final : public ISlotModifier, public IGoalExclusive {
public:
    bool IsCompatibleWithGoal(const ILevelGoal& goal) const override { return goal.Is<IngredientsGoal>(); }
};

}  // namespace lark
