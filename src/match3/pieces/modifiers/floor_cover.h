#pragma once

#include "engine/render/sprite.h"
#include "match3/pieces/content/layers.h"
#include "match3/pieces/content/slot_modifier.h"
#include "match3/pieces/reactions/spreading_reaction.h"

namespace lark {

class SpriteRenderer;

/// Lies under the chip, and loses a layer to every hit on its cell.
class FloorCover : public Layered<ISlotModifier>, public IGoalExclusive {
public:
    static void Describe(Description<FloorCover>& type);

    int GetLayerCount() const override { return static_cast<int>(sprites.size()); }
    int destroyLayerReward() const override { return 0; }
    int destroyReward() const override { return 3; }
    bool IsCompatibleWithGoal(const ILevelGoal& goal) const override;

    void OnChangeLayer(int newLayer) override;
    Sequence Destroying() override;

    std::vector<Sprite> sprites;  ///< The thinnest first.
    Handle<SpriteRenderer> renderer;
    /// Is given the picture of a layer that has just been lost, for "LayerDown" to fade.
    Handle<SpriteRenderer> lostLayer;

private:
    void ShowLayers() override;
};

class Glass final : public FloorCover {};

class Carpet final : public FloorCover {};

/// Carpet takes one more cell after every move.
class CarpetReaction final : public SpreadingReaction {
    bool IsSource(const Slot& slot) const override;
    bool CanSpreadTo(const Slot&) const override { return true; }
    void SpreadTo(Slot& slot) const override;
};

}  // namespace lark
