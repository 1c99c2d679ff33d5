#pragma once

#include <vector>

#include "app/item_color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace lark {

class Drawable;

/// Paints what its object draws of the `target` kind in a chip's colour, by a tint or by another sprite.
///
///     <SetSpriteColor action="ChangeSprite" sprites="Red=board/chip-red, Green=board/chip-green"/>
///     <SetSpriteColor target="ParticleSystem"/>
class SetSpriteColor final : public Component {
public:
    enum class Target { Sprite, Image, Text, ParticleSystem, TrailRenderer };
    enum class Action { ChangeColor, ChangeSprite };

    struct SpriteInfo {
        ItemColor color = ItemColor::Red;
        Sprite sprite;
    };

    static void Describe(Description<SetSpriteColor>& type);

    void SetColor(ItemColor color, bool withAlpha = false);
    /// None unless it changes sprites and has one for that colour.
    Sprite GetSprite(ItemColor color) const;

    Target target = Target::Sprite;
    Action action = Action::ChangeColor;
    std::vector<SpriteInfo> sprites;

private:
    /// Looked up at the first painting, and kept.
    Drawable& Painted();

    Handle<Drawable> painted_;
};

bool ParseValue(std::string_view text, SetSpriteColor::SpriteInfo& info);

}  // namespace lark
