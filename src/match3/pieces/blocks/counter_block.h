#pragma once

#include "match3/pieces/blocks/counting_block.h"
#include "match3/pieces/content/colored.h"
#include "match3/pieces/content/layers.h"

namespace lark {

/// A coloured block that shows its layers as a number. It joins matches and chains of its colour, and a chain takes
/// a layer for each of its plain chips.
class CounterBlock : public Layered<CountingBlock>, public PieceColor {
public:
    void OnSetupByContentInfo(Slot& into, SlotContent& info) override;

    bool CanItContainChip() const override { return true; }
    int GetLayerCount() const override { return 99; }
    int destroyLayerReward() const override { return 1; }
    int destroyReward() const override { return 1; }

    void OnPress() override;
    void OnUnpress() override;
    int Hit(const OptionalHitContext& hit) override;
    void OnChangeLayer(int newLayer) override;
    Sequence Destroying() override { return Break(); }

    std::vector<std::string> GetSoundNames() const override;
    void Serialize(pugi::xml_node& element) const override;
    void Deserialize(const pugi::xml_node& element, SlotContent& info) override;

private:
    /// Unlike the chain's count, its layers are shown even at 0.
    void ShowLayers() override;
    void OnStackCountChanged();
    void OnReleaseStack(const std::vector<Handle<Slot>>& chain);

    /// How many times the next hit counts; 0 for once.
    int damage = 0;
};

class BubbleBlock final : public CounterBlock {};

class LockBlock final : public CounterBlock {};

/// Yields to explosions and direct blows, never to matches.
class MetalBox final : public CounterBlock {
public:
    void OnSetup(Slot& into) override;
    bool CanItContainChip() const override { return false; }
    int Hit(const OptionalHitContext& hit) override;
};

}  // namespace lark
