#pragma once

#include "match3/pieces/chips/chip.h"

namespace lark {

/// Matches every colour. While it is part of a chain, it shows that chain's.
class Pearl final : public IChip,
                    public IColored,
                    public IDestroyable,
                    public IGeneratedWithProbability,
                    public IShuffled {
public:
    using ISlotContent::destroying;
    /// It is placed in the colour of the chip that it replaces, which must not show.
    void OnStart() override { Repaint(ItemColor::Universal); }

    ItemColor color() const override { return ItemColor::Universal; }
    void SetColor(ItemColor) override {}

    void OnPress() override;
    void OnUnpress() override;

    int destroyReward() const override { return 1; }
    Sequence Destroying() override;

private:
    void UpdateColor();
};

}  // namespace lark
