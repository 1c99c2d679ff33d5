#pragma once

#include "match3/pieces/content/block.h"
#include "match3/pieces/reactions/spreading_reaction.h"
#include "match3/pieces/visuals/shared_surface.h"

namespace lark {

/// Holds a chip fast until any hit, or a match beside it, breaks it.
class Ice final : public IBlock, public IDestroyable, public INeedToBeSetup {
public:
    using ISlotContent::destroying;
    static void Describe(Description<Ice>& type);

    static inline bool crushed = false;
    static inline SharedSurface renderer;

    void Initialize() override;
    void OnSetupByContentInfo(Slot&, SlotContent&) override { EmitRenderer(); }
    void OnSetup(Slot&) override { StartSequence(Freeze()); }

    bool CanItContainChip() const override { return true; }
    int destroyReward() const override { return 1; }
    Sequence Destroying() override;

    Handle<SlotRenderer> slotRenderer;  ///< A template.

private:
    /// The sheet of this board starts over the cells that the level file ices.
    void EmitRenderer() const;
    void Rebuild() const {
        EmitRenderer();
        renderer.Rebuild<Ice>();
    }
    Sequence Freeze();
    void OnContentDestroy(ISlotContent& content);
};

/// Ice covers one more chip after every move in which none was broken.
class IceReaction final : public SpreadingReaction {
public:
    IceReaction() : SpreadingReaction(Ice::crushed) {}

private:
    bool IsSource(const Slot& slot) const override { return slot.block && slot.block->Is<Ice>(); }
    void SpreadTo(Slot& slot) const override;
};

}  // namespace lark
