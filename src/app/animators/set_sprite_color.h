#pragma once

#include <vector>

#include "app/item_color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace lark {

/// Paints whatever its object draws in a chip's colour, by a tint or by another sprite.
///
///     <SetSpriteColor action="ChangeSprite" sprites="Red=board/chip-red, Green=board/chip-green"/>
class SetSpriteColor final : public Component {
public:
    enum class Action { ChangeColor, ChangeSprite };

    struct SpriteInfo {
        ItemColor color = ItemColor::Red;
        Sprite sprite;
    };

    static void Describe(Description<SetSpriteColor>& type);

    void SetColor(ItemColor color, bool withAlpha = false);
    /// None unless it changes sprites and has one for that colour.
    Sprite GetSprite(ItemColor color) const;

    Action action = Action::ChangeColor;
    std::vector<SpriteInfo> sprites;
};

bool ParseValue(std::string_view text, SetSpriteColor::SpriteInfo& info);

}  // namespace lark
