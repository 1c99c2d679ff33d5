#pragma once

#include "match3/pieces/mixes/chip_mix.h"

namespace lark {

/// Leaves the work to whichever of the two chips has its own way of mixing.
class IMixableChipMix final : public IChipMix {
public:
    void Prepare(IChip& firstChip, IChip& secondChip) override;

private:
    Sequence Destroying() override { return std::move(logic); }

    Sequence logic;
};

}  // namespace lark
