#pragma once

#include <span>

#include "match3/session/board/slot.h"
#include "match3/session/flow/level_rule.h"

namespace lark {

/// A row of the table that says which set of cells earns which bomb, by their number and their bounding box.
struct AreaCombination {
    template <class Row>
    static void Describe(Description<Row>& type) {
        type.Field("bomb", &Row::bomb)
            .Field("minCount", &Row::minCount)
            .Field("minVCount", &Row::minVCount)
            .Field("minHCount", &Row::minHCount)
            .Field("vert", &Row::vert);
    }

    Handle<IChip> bomb;  ///< A template.
    int minCount = 4;
    int minVCount = 1;
    int minHCount = 1;
    /// Where the two spans above differ: whether the box must be at least as tall as wide, or wider than tall.
    bool vert = false;

protected:
    /// `oneCell` is what a box of a single cell counts as, along each side.
    bool Fits(std::span<const Handle<Slot>> slots, int oneCell) const;
};

/// What the tap rule and the chain rule share, where the player picks touching chips of one colour while the board
/// waits, and nothing ever matches by itself.
struct AreaRules {
    using Slots = std::vector<Handle<Slot>>;

    /// The neighbour on that side if it is in play and its colour matches, or null.
    static Slot* MatchingNeighbour(const Slot& slot, Side side);
    /// The cells in play that show a bomb.
    static Slots FindBombs();

    /// Whether some cell in play has a straight neighbour of a matching colour.
    static bool IsThereAnyMoves();
    /// The colours that suit a cell of a new board: none that matches a straight neighbour for the first pass, one
    /// at random for the passes by odd and even cells.
    static LevelRule::Colors ColorGeneration(const LevelRule::Colors& colors, const LevelRule::NearColors& nears,
                                             LevelRule::GenerationType type);

    template <class Row>
    static const Row* FirstSuitable(const std::vector<Row>& rows, const Slots& slots) {
        const auto row = std::ranges::find_if(rows, [&](const Row& each) { return each.IsSuitable(slots); });
        return row != rows.end() ? &*row : nullptr;
    }

    /// Puts an earned bomb in a cell, where the move that earned it cannot set it off.
    static Sequence PlaceBomb(Handle<IChip> bomb, Handle<Slot> slot, ItemColor color);
};

}  // namespace lark
