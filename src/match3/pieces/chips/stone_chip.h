#pragma once

#include "match3/pieces/chips/chip.h"

namespace lark {

/// Dead weight: it falls and can be swapped, has no colour and so is never matched, and a match beside it breaks it
/// unless a block covers it.
class StoneChip : public IChip, public IDestroyable, public IGeneratedWithProbability {
public:
    using ISlotContent::destroying;

    void Initialize() override;

    int destroyReward() const override { return 1; }
    Sequence Destroying() override;

private:
    void OnContentDestroy(ISlotContent& content);
};

/// Whether the going of `content` breaks `chip`, one that breaks at a match beside it: `content` is a chip other than a
/// stone, matched in `chip`'s cell or one of its four straight neighbours.
bool IsMatchBeside(const IChip& chip, const ISlotContent& content);

}  // namespace lark
