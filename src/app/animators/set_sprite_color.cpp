#include "app/animators/set_sprite_color.h"

#include "app/animators/sprite_components.h"
#include "app/real_colors.h"
#include "app/tables.h"
#include "engine/render/drawable.h"
#include "engine/scene/description.h"

namespace lark {

void SetSpriteColor::Describe(Description<SetSpriteColor>& type) {
    type.Field("action", &SetSpriteColor::action).Field("sprites", &SetSpriteColor::sprites);
}

void SetSpriteColor::SetColor(ItemColor color, bool withAlpha) {
    if (action == Action::ChangeColor) {
        Color& tint = Require<Drawable>().color;
        tint = withAlpha ? RealColors::Get(color) : RealColors::Get(color).WithAlpha(tint.a);
    } else if (const Sprite sprite = GetSprite(color)) {
        ShowSprite(object(), sprite);
    }
}

Sprite SetSpriteColor::GetSprite(ItemColor color) const {
    const auto found = std::ranges::find(sprites, color, &SpriteInfo::color);
    return action == Action::ChangeSprite && found != sprites.end() ? found->sprite : Sprite();
}

bool ParseValue(std::string_view text, SetSpriteColor::SpriteInfo& info) {
    return ParsePair(text, info.color, info.sprite);
}

}  // namespace lark
