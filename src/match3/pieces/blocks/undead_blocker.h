#pragma once

#include "match3/pieces/content/block.h"
#include "match3/pieces/visuals/shared_surface.h"

namespace lark {

/// Masonry that nothing breaks.
class UndeadBlocker final : public IBlock, public INeedToBeSetup {
public:
    static void Describe(Description<UndeadBlocker>& type);

    static inline SharedSurface renderer;

    void OnSetupByContentInfo(Slot& into, SlotContent&) override { OnSetup(into); }
    void OnSetup(Slot&) override {
        EmitRenderer();
        renderer.Rebuild<UndeadBlocker>(*slotRenderer);
    }
    bool CanItContainChip() const override { return false; }

    Handle<SlotRenderer> slotRenderer;  ///< A template.

private:
    void EmitRenderer() const { renderer.EmitRenderer(*slotRenderer); }
};

}  // namespace lark
