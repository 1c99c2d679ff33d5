#pragma once

#include "match3/pieces/chips/scoring_chip.h"

namespace lark {

/// Raises the flood by a row when it is destroyed.
class LifeBuoyChip final : public ScoringChip, public IGoalExclusive {
public:
    /// A buoy the board brings in takes one of the level's colours, whatever it replaced.
    void OnSetup(Slot& into) override;
    bool IsCompatibleWithGoal(const ILevelGoal& goal) const override;
};

/// Supplies a flood level with buoys whenever a move leaves none in play.
class SodaGoalReaction final : public Reaction {
public:
    int GetPriority() const override { return 0; }
    ReactionType GetReactionType() const override { return ReactionType::Move; }
    bool IsSuitable() const override;
    Sequence React() override;
};

}  // namespace lark
