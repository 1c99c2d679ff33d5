#pragma once

#include "match3/pieces/boosters/booster.h"
#include "match3/session/board/slot.h"

namespace lark {

/// Turns plain chips, picked at random, into bombs.
class BombGiftBooster : public IMultipleUseBooster {
public:
    static void Describe(Description<BombGiftBooster>& type);

    /// Stores a tapped cell; nothing hands it one, since it acts without a target.
    void OnClick(Slot* tapped) { slot = tapped; }

    /// A template, shown on each of those cells for a second.
    Handle<Object> InstanceEffect;
    /// It is never aimed: none.
    Handle<Slot> slot;

protected:
    /// `bombs` are names of chip templates. One that is missing is skipped.
    Sequence Give(float delaySeconds, std::vector<std::string_view> bombs);

private:
    void Place(std::string_view bomb);
};

class PowerItUpBooster final : public BombGiftBooster {
public:
    Sequence Logic() override { return Give(1, {"HorizontalBomb", "VerticalBomb", "SimpleBomb"}); }
};

class RainbowBallBooster final : public BombGiftBooster {
public:
    Sequence Logic() override;
};

}  // namespace lark
