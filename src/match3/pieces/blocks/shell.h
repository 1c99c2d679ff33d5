#pragma once

#include "match3/pieces/content/big_piece.h"

namespace lark {

class NodeEffect;

/// Never breaks. Every hit, and every chip matched beside it, makes it throw a pearl in place of a plain chip.
class Shell final : public IBigBlock, public INeedToBeSetup {
public:
    static void Describe(Description<Shell>& type);

    void Initialize() override;
    void OnSetupByContentInfo(Slot&, SlotContent&) override {
        hitterSlots = BigObjectHelper::StraightNeighbours(GetSlots());
    }
    void OnSetup(Slot&) override { hitterSlots = BigObjectHelper::StraightNeighbours(GetSlots()); }

    bool CanItContainChip() const override { return false; }
    int Hit(const OptionalHitContext& hit) override;

    std::vector<std::string> GetAnimationNames() const override { return {"Hit"}; }
    std::vector<std::string> GetSoundNames() const override { return {"Hit"}; }

    /// A template, which carries the pearl from `emitter`. Without either, the pearl is there at once.
    Handle<NodeEffect> nodeEffect;
    Handle<Object> emitter;
    Handle<ISlotContent> reference;  ///< The template of the pearl.
    /// The cells beside it, whose matched chips make it throw a pearl.
    std::vector<Handle<Slot>> hitterSlots;

private:
    void OnContentDestroy(ISlotContent& content);
    void ReleasePearl();
};

}  // namespace lark
