#pragma once

#include "match3/session/rules/solution.h"

namespace lark {

/// Finds groups on the board as it is, or as it would be after a swap. It changes nothing.
class MatchFinder {
public:
    explicit MatchFinder(bool squares) : squares_(squares) {}

    /// Sees the chips of these two cells in each other's places.
    MatchFinder AfterSwap(const Slot& a, const Slot& b) const;

    /// The lines and squares that run through one cell.
    std::optional<Solution> MatchAnaliz(const Slot& slot) const;

private:
    std::optional<Solution> GroupOfColor(const Slot& origin, ItemColor color) const;
    std::optional<Solution> BestGroupOfAnyColor(const Slot& origin) const;

    /// The cell whose content is seen in this one.
    const Slot& Seen(const Slot& slot) const { return &slot == a_ ? *b_ : &slot == b_ ? *a_ : slot; }
    bool Joins(const Slot* slot, ItemColor color) const;
    int ArmLength(const Slot& origin, Side side, ItemColor color) const;

    bool squares_;
    const Slot* a_ = nullptr;
    const Slot* b_ = nullptr;
};

}  // namespace lark
