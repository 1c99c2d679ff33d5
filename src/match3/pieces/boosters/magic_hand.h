#pragma once

#include "match3/pieces/boosters/aimed_booster.h"

namespace lark {

/// Swaps two chips that touch, by an edge or a corner, whether or not that makes a match. It costs no move.
class MagicHand final : public AimedBooster {
public:
    Sequence Logic() override;

    /// The chip of the first cell.
    Handle<IChip> ch;
    Handle<Slot> slot2;
    /// Taps taken.
    int counter = 0;
    /// Where the second tap may take the chip: every cell in play around the first.
    std::vector<Handle<Slot>> hitGroup;

private:
    /// The first tap in `slot`, then every further one in `slot2`, each with a `Phase2` of its own.
    void OnClick(Slot* tapped) override;
    /// Waits until `slot2` is one of `hitGroup`, and swaps.
    Sequence Phase2();
    /// Until the swap, gives up once no cell of `hitGroup` is left in play, or the chip taken first has left its cell.
    Sequence KeepInReach();
    /// Gives the board and the hand, paid for at the first tap, back to the player.
    void LetGo();
};

}  // namespace lark
