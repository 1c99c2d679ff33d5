#pragma once

#include "match3/pieces/chips/chip.h"
#include "match3/pieces/reactions/spreading_reaction.h"

namespace lark {

/// Has no colour and so is never matched, but breaks when a chip beside it is. Takes the place of a chip beside it
/// after every move that knocked over no bucket.
class PaintBucket final : public IChip, public IDestroyable, public IGeneratedWithProbability {
public:
    using ISlotContent::destroying;

    /// One has been destroyed since the buckets last had their turn.
    static inline bool crushed = false;

    void Initialize() override;

    int destroyReward() const override { return 1; }
    Sequence Destroying() override;

private:
    void OnContentDestroy(ISlotContent& content);
};

class PaintBucketReaction final : public SpreadingReaction {
public:
    PaintBucketReaction() : SpreadingReaction(PaintBucket::crushed) {}

private:
    bool IsSource(const Slot& slot) const override;
    void SpreadTo(Slot& slot) const override;
};

}  // namespace lark
