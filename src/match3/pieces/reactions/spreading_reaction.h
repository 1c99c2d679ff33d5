#pragma once

#include "match3/session/flow/reaction.h"

namespace lark {

class Slot;

/// After every move, a kind of piece takes one more cell beside those that it has.
class SpreadingReaction : public Reaction {
public:
    int GetPriority() const override { return 1; }
    ReactionType GetReactionType() const final { return ReactionType::Move; }
    Sequence React() final;

protected:
    /// For a kind that spreads whatever the player does.
    SpreadingReaction() = default;
    /// For one that rests for a move whenever `crushed` has been set. The flag is cleared here, so that the last
    /// move of one level does not count in the next.
    explicit SpreadingReaction(bool& crushed) : crushed_(&crushed) { crushed = false; }

    virtual bool IsSource(const Slot& slot) const = 0;
    /// Asked of cells in play that have no block. By default they must hold a chip.
    virtual bool CanSpreadTo(const Slot& slot) const;
    virtual void SpreadTo(Slot& slot) const = 0;

private:
    bool* crushed_ = nullptr;
};

}  // namespace lark
