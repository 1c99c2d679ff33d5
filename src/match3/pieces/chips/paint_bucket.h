#pragma once

#include "match3/pieces/chips/brittle_chip.h"
#include "match3/pieces/reactions/spreading_reaction.h"

namespace lark {

/// Takes the place of a chip beside it after every move that knocked over no bucket.
class PaintBucket final : public BrittleChip {
public:
    /// One has been destroyed since the buckets last had their turn.
    static inline bool crushed = false;

    Sequence Destroying() override;
};

class PaintBucketReaction final : public SpreadingReaction {
public:
    PaintBucketReaction() : SpreadingReaction(PaintBucket::crushed) {}

private:
    bool IsSource(const Slot& slot) const override;
    void SpreadTo(Slot& slot) const override;
};

}  // namespace lark
