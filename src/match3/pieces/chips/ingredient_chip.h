#pragma once

#include "match3/pieces/chips/chip.h"
#include "match3/session/flow/reaction.h"

namespace lark {

/// Must be brought to an `IngredientHolder`. Nothing harms it anywhere else.
class IngredientChip final : public IChip, public IDestroyable, public IGeneratedWithCondition, public IGoalExclusive {
public:
    using ISlotContent::destroying;
    /// The rule's `matchDate` when one was last collected. None is generated at that date.
    static inline int lastDestroyDate = 0;

    /// Whether the generator of a level's cell may make ingredients.
    static bool IsTagVisible(const SlotSettings& settings);

    bool IsOnHolder() const;
    int Hit(const OptionalHitContext& hit = {}) override;
    int destroyReward() const override { return 1; }
    Sequence Destroying() override;

    bool GenerationCondition() const override;
    bool IsCompatibleWithGoal(const ILevelGoal& goal) const override;
};

/// Collects the ingredients that have reached a holder, until no more follow them.
class IngredientReaction final : public Reaction {
public:
    IngredientReaction() { IngredientChip::lastDestroyDate = 0; }

    int GetPriority() const override { return -100; }
    ReactionType GetReactionType() const override { return ReactionType::Match; }
    Sequence React() override;
};

}  // namespace lark
