#pragma once

#include "match3/pieces/chips/stone_chip.h"
#include "match3/pieces/reactions/spreading_reaction.h"

namespace lark {

class StrikeEffect;

/// A stone that melts a chip beside it after every move that broke no lava. Mixed with a bomb, it erupts.
class LavaChip final : public StoneChip, public IMixable {
public:
    static void Describe(Description<LavaChip>& type);

    /// One has been destroyed since the lava last had its turn.
    static inline bool crushed = false;

    int GetMixingLogicPriority() const override { return 10; }
    Sequence Mixing(Handle<IChip> second) override;

    Handle<StrikeEffect> rocketEffect;  ///< A template: one gob of an eruption.

private:
    void OnEndDestroying() override { crushed = true; }

    void BlastNeighbours() const;
    void ThrowGobs(Handle<Slot> spared) const;
};

class LavaChipReaction final : public SpreadingReaction {
public:
    LavaChipReaction() : SpreadingReaction(LavaChip::crushed) {}

    int GetPriority() const override { return 0; }

private:
    bool IsSource(const Slot& slot) const override;
    bool CanSpreadTo(const Slot& slot) const override;
    void SpreadTo(Slot& slot) const override;
};

}  // namespace lark
