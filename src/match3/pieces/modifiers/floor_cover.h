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

    int GetLayerCount() const override { return 3; }
    int destroyLayerReward() const override { return 0; }
    int destroyReward() const override { return 3; }
    bool IsCompatibleWithGoal(const ILevelGoal& goal) const override;

    void OnChangeLayer(int newLayer) override;
    Sequence Destroying() override;

    std::vector<Sprite> sprites;  ///< The thinnest first.
    Handle<SpriteRenderer> renderer;

protected:
    /// The second picture of each layer, which "LayerDown" fades out, and the renderer that shows it.
    virtual const std::vector<Sprite>& SecondSprites() const = 0;
    virtual SpriteRenderer* Second() const = 0;

private:
    void ShowLayers() override;
};

class Glass final : public FloorCover {
public:
    static void Describe(Description<Glass>& type);

    /// The name of its layers' setting for the level's tools.
    static constexpr std::string_view glass_layer_parameter = "Glass_level";

    std::vector<Sprite> glasses;
    Handle<SpriteRenderer> glass;

private:
    const std::vector<Sprite>& SecondSprites() const override { return glasses; }
    SpriteRenderer* Second() const override;
};

class Carpet final : public FloorCover {
public:
    static void Describe(Description<Carpet>& type);

    /// The name of its layers' setting for the level's tools.
    static constexpr std::string_view carpet_layer_parameter = "Carpet_level";

    std::vector<Sprite> carpets;
    Handle<SpriteRenderer> carpet;

private:
    const std::vector<Sprite>& SecondSprites() const override { return carpets; }
    SpriteRenderer* Second() const override;
};

/// Carpet takes one more cell after every move.
class CarpetReaction final : public SpreadingReaction {
    bool IsSource(const Slot& slot) const override;
    bool CanSpreadTo(const Slot&) const override { return true; }
    void SpreadTo(Slot& slot) const override;
};

}  // namespace lark
