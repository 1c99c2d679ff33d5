#pragma once

#include "match3/pieces/content/block.h"
#include "match3/pieces/visuals/shared_surface.h"

namespace lark {

/// Masonry that nothing breaks.
class UndeadBlocker final : public IBlock, public INeedToBeSetup {
public:
    static void Describe(Description<UndeadBlocker>& type);

    static inline SharedSurface renderer;

    void OnSetupByContentInfo(Slot&, SlotContent&) override { EmitRenderer(); }
    void OnSetup(Slot&) override {}
    bool CanItContainChip() const override { return false; }

    Handle<SlotRenderer> slotRenderer;  ///< A template.

private:
    /// The outline of this board, over the cells that the level file walls up.
    void EmitRenderer() const;
};

}  // namespace lark
