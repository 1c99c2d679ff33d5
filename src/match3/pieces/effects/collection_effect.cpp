/*
 * Dresses a flying effect in the picture of a piece. `SetItem` finds which sprite to show and
 * hands it to `SetIcon`, which swaps it in and rescales the icon to fit the old picture's size.
 */
#include "match3/pieces/effects/collection_effect.h"

#include "app/animators/set_sprite_color.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/description.h"
#include "match3/pieces/content/slot_content.h"

namespace lark {

void CollectionEffect::Describe(Description<CollectionEffect>& type) {
    type.Base<NodeEffect>().Field("icon", &CollectionEffect::icon);
}

void CollectionEffect::SetItem(const ISlotContent& item, ItemColor color) {
    const Object* picture = item.object().FindDescendant("Icon");
    if (!picture) return;

    const auto* painter = picture->Get<SetSpriteColor>();
    // Without a physical colour, or without a painter, the sprite that the renderer holds now is
    // taken.
    if (painter && ItemColorUtils::IsPhysicalColor(color)) {
        SetIcon(painter->GetSprite(color));
    } else if (const auto* renderer = picture->Get<SpriteRenderer>()) {
        SetIcon(renderer->sprite);
    }
}

void CollectionEffect::SetIcon(Sprite sprite) {
    const std::optional<Vec2> oldSize = GetSpriteSize(std::exchange(icon->sprite, sprite));
    const std::optional<Vec2> newSize = GetSpriteSize(sprite);
    if (oldSize && newSize) {
        // The smaller ratio keeps the proportions: 100x100 replaced by 200x50 gives 0.5 and 2, so
        // the scale is halved and it shows as 100x25.
        const Vec2 ratio = *oldSize / *newSize;
        icon->transform().scale *= std::min(ratio.x, ratio.y);
    }
}

std::optional<Vec2> CollectionEffect::GetSpriteSize(Sprite sprite) {
    if (!sprite) return std::nullopt;
    // The box is already in art units: an atlas page's size is only known once it has been drawn.
    return sprite.box().Size();
}

void CollectionEffect::SetOrder(int steps) {
    icon->order += steps;
}

}  // namespace lark
