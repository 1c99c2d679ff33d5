#pragma once

#include "core/int2.h"
#include "core/side.h"
#include "match3/pieces/mixes/chip_mix.h"

namespace lark {

/// Lines from the swap along its sides.
class CrossExplosionMix final : public IChipMix {
public:
    static void Describe(Description<CrossExplosionMix>& type);

    void Prepare(IChip& firstChip, IChip& secondChip) override;

    std::vector<Side> sides;
    int offset = 0;  ///< Cells added on either side of each line.

private:
    void OnCreateDestroyingEffect(IEffect& effect) override;
    Sequence Destroying() override;

    int2 position_;
    ItemColor color_ = ItemColor::Unknown;
};

}  // namespace lark
