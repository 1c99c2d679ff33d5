#pragma once

#include "core/int2.h"
#include "match3/pieces/mixes/chip_mix.h"

namespace lark {

/// Two rings of cells around the swap, one after the other.
class BigExplosionMix final : public IChipMix {
public:
    void Prepare(IChip& firstChip, IChip& secondChip) override;

private:
    Sequence Destroying() override;
    std::vector<Handle<Slot>> Ring(int distance) const;

    int2 position;
    ItemColor color = ItemColor::Unknown;
    int score = 0;
};

}  // namespace lark
