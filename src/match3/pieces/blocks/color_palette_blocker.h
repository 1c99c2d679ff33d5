#pragma once

#include "match3/pieces/blocks/counting_block.h"
#include "match3/pieces/content/big_piece.h"
#include "match3/pieces/content/layers.h"

namespace lark {

class SpriteRenderer;

/// Shows the first "layer" of the level's colours. A chip that is destroyed beside it ticks its colour off, and the
/// last tick destroys it. So do enough hits on its own cells.
class ColorPaletteBlocker final : public Layered<Counting<IBigBlock>> {
public:
    static void Describe(Description<ColorPaletteBlocker>& type);

    void Initialize() override;
    void OnSetupByContentInfo(Slot& origin, SlotContent& info) override;

    bool CanItContainChip() const override { return false; }
    int GetLayerCount() const override { return 99; }
    int destroyLayerReward() const override { return 1; }
    int destroyReward() const override { return 1; }

    void OnPress() override;
    void OnUnpress() override;
    void OnChangeLayer(int newLayer) override;
    Sequence Destroying() override;
    std::vector<std::string> GetSoundNames() const override;

    /// The dabs of paint and their ticks, for as many colours as a level can have. All start inactive.
    std::vector<Handle<SpriteRenderer>> ColorSlots;
    std::vector<Handle<SpriteRenderer>> ColorChecks;

    /// Colours ticked off.
    int score = 0;
    /// Colours still to tick.
    int damage = 4;
    std::vector<ItemColor> colors;
    /// The cells beside it, whose chips tick colours off.
    std::vector<Handle<Slot>> hitterSlots;

private:
    void ShowLayers() override { ShowCount(damage); }
    void OnContentDestroy(ISlotContent& content);
    void Tick();
};

}  // namespace lark
