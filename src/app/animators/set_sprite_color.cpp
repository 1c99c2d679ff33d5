/*
 * Shows an item colour on one drawable of the object, chosen by target. SetColor is the way in:
 * depending on action it either changes the tint or swaps the sprite for the one listed under that
 * colour. Painted finds the drawable and keeps it, so target should be settled before the first
 * call.
 */
#include "app/animators/set_sprite_color.h"

#include "app/real_colors.h"
#include "app/tables.h"
#include "engine/effects/particle_system.h"
#include "engine/effects/trail.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/description.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lark {

void SetSpriteColor::Describe(Description<SetSpriteColor>& type) {
    type.Field("target", &SetSpriteColor::target)
        .Field("action", &SetSpriteColor::action)
        .Field("sprites", &SetSpriteColor::sprites);
}

Drawable& SetSpriteColor::Painted() {
    if (!painted_) {
        switch (target) {
            case Target::Sprite: painted_ = &Require<SpriteRenderer>(); break;
            case Target::Image: painted_ = &Require<Image>(); break;
            case Target::Text: painted_ = &Require<Text>(); break;
            case Target::ParticleSystem: painted_ = &Require<ParticleSystem>(); break;
            case Target::TrailRenderer: painted_ = &Require<Trail>(); break;
        }
    }
    return *painted_;
}

void SetSpriteColor::SetColor(ItemColor color, bool withAlpha) {
    if (action == Action::ChangeColor) {
        // A particle system's tint is the colour its particles start in; a trail's is both of its ends.
        Color& tint = Painted().color;
        // Unless the caller asks for the colour's own alpha, the present one stays, so a faded
        // object remains faded.
        tint = withAlpha ? RealColors::Get(color) : RealColors::Get(color).WithAlpha(tint.a);
    } else if (const Sprite sprite = GetSprite(color)) {
        // The cast holds because Painted looked up this very type for the same target. Text,
        // particles and trails have no sprite to change.
        if (target == Target::Sprite) static_cast<SpriteRenderer&>(Painted()).sprite = sprite;
        if (target == Target::Image) static_cast<Image&>(Painted()).sprite = sprite;
    }
}

Sprite SetSpriteColor::GetSprite(ItemColor color) const {
    // If a colour is listed twice, the first entry wins.
    const auto found = std::ranges::find(sprites, color, &SpriteInfo::color);
    return action == Action::ChangeSprite && found != sprites.end() ? found->sprite : Sprite();
}

bool ParseValue(std::string_view text, SetSpriteColor::SpriteInfo& info) {
    return ParsePair(text, info.color, info.sprite);
}

}  // namespace lark
