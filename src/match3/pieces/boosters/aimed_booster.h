#pragma once

#include "match3/pieces/boosters/booster.h"
#include "match3/pieces/boosters/booster_board.h"

namespace lark {

/// A booster that waits for the player to tap a cell.
class AimedBooster : public IMultipleUseBooster {
public:
    bool IsAiming() const final { return isAiming_; }

protected:
    /// Lights the targets up until one is tapped. Empty when the booster is put back first.
    SequenceOf<Handle<Slot>> WaitForTap(booster_board::Slots targets);

    /// Takes the taps while it waits for one.
    virtual void OnClick(Slot* tapped) { slot = tapped; }

    /// The cell that the player tapped last.
    Handle<Slot> slot;

private:
    bool isAiming_ = false;
};

}  // namespace lark
