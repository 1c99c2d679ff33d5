#pragma once

#include "core/int2.h"
#include "core/side.h"
#include "match3/pieces/bombs/line_directions.h"
#include "match3/pieces/mixes/chip_mix.h"

namespace lark {

/// Lines from the swap along its sides.
class CrossExplosionMix final : public IChipMix, public LineDirections {
public:
    static void Describe(Description<CrossExplosionMix>& type);

    void Prepare(IChip& firstChip, IChip& secondChip) override;

    int offset = 0;  ///< Cells added on either side of each line.

private:
    void OnCreateDestroyingEffect(IEffect& effect) override;
    Sequence Destroying() override;

    int2 position;
    ItemColor color = ItemColor::Unknown;
};

}  // namespace lark
