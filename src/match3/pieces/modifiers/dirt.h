#pragma once

#include <map>

#include "match3/pieces/content/layers.h"
#include "match3/pieces/content/slot_modifier.h"
#include "match3/session/board/slot.h"
#include "match3/session/board/slot_renderer.h"

namespace lark {

/// Loses a layer when its cell is hit together with a cleaner one. Hits alone do nothing to it.
class Dirt final : public Layered<ISlotModifier> {
public:
    static constexpr int kThickest = 3;

    static void Describe(Description<Dirt>& type);

    /// By thickness: the first covers all dirt, the second what has two layers or more, and so on. A board has a
    /// sheet only for the thicknesses that its dirt had when it was laid.
    static inline std::map<int, Handle<SlotRenderer>> renderers;

    void Initialize() override;
    /// Laid from the level file, it waits for the rest of the board before it makes the sheets; placed during play,
    /// it has no layer until it is given one.
    void OnSetupByContentInfo(Slot& into, SlotContent& info) override;
    void OnSetup(Slot&) override { StartSequence(Appear(&Dirt::Rebuild)); }

    int GetLayerCount() const override { return kThickest; }
    int destroyLayerReward() const override { return 0; }
    int destroyReward() const override { return 3; }

    /// Only the washes that it has been granted: a match or a blast alone does nothing to it.
    int Hit(const OptionalHitContext& hit) override;
    void OnChangeLayer(int newLayer) override;
    Sequence Destroying() override;

    /// Makes the sheets of this board, unless it has them all.
    void EmitRenderer();
    /// Lays every sheet anew over the dirt that is thick enough for it.
    void Rebuild();

    /// A template of a translucent sheet: each of `renderers` is a copy of it, one step higher and drawn later than
    /// the one below, so that the thicker the dirt, the more sheets cover it.
    Handle<SlotRenderer> slotRenderer;
    /// Washes granted and not yet applied.
    int clean = 0;

private:
    void ShowLayers() override { Rebuild(); }
    void Wash(const HitContext& hit);
    Sequence Appear(void (Dirt::*draw)());
};

}  // namespace lark
