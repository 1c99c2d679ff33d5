#pragma once

#include "engine/render/sprite.h"
#include "match3/pieces/effects/node_effect.h"

namespace lark {

class ISlotContent;
class SpriteRenderer;

/// Carries the picture of a piece or a prize.
class CollectionEffect final : public NodeEffect {
public:
    static void Describe(Description<CollectionEffect>& type);

    /// Shows what the piece's "Icon" shows, or would show in a physical colour. The piece may be a template.
    void SetItem(const ISlotContent& item, ItemColor color = ItemColor::Unknown);
    /// The new picture takes the room of the old one.
    void SetIcon(Sprite sprite);
    /// None for no sprite.
    static std::optional<Vec2> GetSpriteSize(Sprite sprite);
    /// Adds to the picture's sorting order.
    void SetOrder(int steps);

    Handle<SpriteRenderer> icon;
};

}  // namespace lark
