#pragma once

#include "match3/pieces/boosters/booster.h"
#include "match3/session/board/slot.h"

namespace lark {

class RocketEffect;

/// Falls on the board and hits every coloured cell and safe twice: with its blast, and again with its embers.
class AtomicBomb final : public IMultipleUseBooster {
public:
    static void Describe(Description<AtomicBomb>& type);

    Sequence Logic() override;
    /// Stores a tapped cell; nothing hands it one, since it acts without a target.
    void OnClick(Slot* tapped) { slot = tapped; }

    Handle<RocketEffect> rocketEffect;
    Handle<StrikeEffect> strikeEffect;
    /// It is never aimed: none.
    Handle<Slot> slot;
};

}  // namespace lark
