#pragma once

#include "match3/pieces/content/slot_modifier.h"
#include "match3/session/goals/ingredients_goal.h"
#include "match3/session/level/slot_settings.h"

namespace lark {

/// Marks a cell at which ingredients leave the board.
class IngredientHolder final : public ISlotModifier, public IGoalExclusive {
public:
    /// Whether a level's cell holds a holder, for the level's tools.
    static bool IsTagVisible(const SlotSettings& settings) { return settings.HasContent("IngredientHolder"); }

    bool IsCompatibleWithGoal(const ILevelGoal& goal) const override { return goal.Is<IngredientsGoal>(); }
};

}  // namespace lark
