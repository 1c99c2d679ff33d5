#pragma once

#include "match3/pieces/bombs/bomb.h"
#include "match3/pieces/content/colored.h"
#include "match3/session/flow/reaction.h"

namespace lark {

class NodeEffect;

/// Flies to the cell that serves the unfinished goals best. Mixed with a bomb it carries that there; mixed with
/// another rocket it splits.
class RocketChip final : public Colored<Bomb>, public IMixable {
public:
    struct Target {
        Handle<Slot> slot;
        int value;
    };

    /// Sees to it that no claim outlasts a move.
    class RocketChipStackCleaner final : public Reaction {
    public:
        int GetPriority() const override { return 0; }
        ReactionType GetReactionType() const override { return ReactionType::Match; }
        Sequence React() override;
    };

    static void Describe(Description<RocketChip>& type);

    /// The cells that rockets are on their way to. No other rocket picks them.
    static inline std::vector<Handle<Slot>> stack;

    Sequence Destroying() override;

    int GetMixingLogicPriority() const override { return mixingPriority; }
    Sequence Mixing(Handle<IChip> second) override;

    /// With `any`, blocks and bombs too.
    std::vector<Target> FindTargets(bool any) const;

    int mixingPriority = 0;
    Handle<IEffect> reachedTheTargetEffect;  ///< A template.
    Handle<NodeEffect> mixingNodeEffect;     ///< A template.

private:
    void RiseAboveBoard() const;
    Sequence FlyTo(Vec2 goal);
};

}  // namespace lark
