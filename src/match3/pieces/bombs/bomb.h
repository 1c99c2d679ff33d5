#pragma once

#include "match3/pieces/chips/chip.h"

namespace lark {

/// A chip whose destruction hits other cells.
class Bomb : public IChip, public IBomb {
public:
    using IChip::Explode;
    using ISlotContent::destroying;
    void Explode() final;

    int destroyReward() const override { return 3; }
};

}  // namespace lark
