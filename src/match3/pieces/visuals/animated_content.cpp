/*
 * Finds the animator and sound of its object on placement, and passes named events on to them.
 */
#include "match3/pieces/visuals/animated_content.h"

#include "app/animators/set_sprite_color.h"

namespace lark {

void AnimatedContent::OnPlace() {
    animator = Get<ContentAnimator>();
    sound = Get<ContentSound>();
}

void AnimatedContent::Perform(std::string_view event) {
    Animate(event);
    if (sound) sound->Play(event);
}

void AnimatedContent::Animate(std::string_view event) {
    // Without an animator nothing plays, and ClipEnd has nothing to wait for.
    if (animator) animator->Play(event);
}

void AnimatedContent::PaintSprites(ItemColor color) const {
    object().ForEachInChildren<SetSpriteColor>([color](SetSpriteColor& painter) { painter.SetColor(color); });
}

}  // namespace lark
