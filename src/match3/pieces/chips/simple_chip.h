#pragma once

#include "match3/pieces/chips/chip.h"
#include "match3/pieces/content/colored.h"

namespace lark {

/// The plain coloured chip that boards are made of.
class SimpleChip final : public Colored<IChip>, public IDestroyable, public IDefaultSlotContent, public IShuffled {
public:
    using ISlotContent::destroying;
    Sequence Destroying() override;
    int destroyReward() const override { return 1; }
    bool CanBeSetInNewSlot(const LevelDesign&, const SlotSettings&) const override { return true; }
};

}  // namespace lark
