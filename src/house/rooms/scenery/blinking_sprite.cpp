/*
 * Fades light in and out as a sequence that paints once a frame and turns round at the end of each
 * fade. Starting a fade replaces the running sequence, while switching off only clears a flag that
 * the sequence reads between fades. The derived classes decide which sprites receive the two
 * colours.
 */
#include "house/rooms/scenery/blinking_sprite.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/description.h"

namespace lark {

void BlinkingSprite::Describe(Description<BlinkingSprite>& type) {
    type.Field("on", &BlinkingSprite::on)
        .Field("fadeDuration", &BlinkingSprite::fadeDuration)
        .Field("transparent", &BlinkingSprite::transparent);
}

void BlinkingSprite::SwitchOn(bool value) {
    on = value;
    if (on) FadeIn();
}

void BlinkingSprite::Begin(bool fadingIn) {
    // The old sequence has to stop first, or two would paint the same sprites in turn.
    blink_.Stop();
    blink_ = StartSequence(Blink(fadingIn));
}

Sequence BlinkingSprite::Blink(bool fadingIn) {
    do {
        float elapsed = 0;
        do {
            elapsed += Time::Delta();
            // With a duration of 0.65, 0.325 seconds give a progress of 0.5, where both colours
            // are the same halfway mix.
            const float progress = InverseLerp(0, fadeDuration, elapsed);
            const float light = fadingIn ? progress : 1 - progress;
            Paint(Lerp(transparent, Color::White(), light), Lerp(Color::White(), transparent, light));
            co_await NextFrame();
        } while (elapsed < fadeDuration);
        fadingIn = !fadingIn;
    } while (on);
    // Reached only when a fade ends with the light switched off.
    Paint(Color::Black(), Color::Black());
}

void BlinkingSingleSprite::OnCreate() {
    sprite = Get<SpriteRenderer>();
}

void BlinkingSingleSprite::Paint(Color color, Color) {
    if (sprite) sprite->color = color;
}

void BlinkingDualSprite::Describe(Description<BlinkingDualSprite>& type) {
    type.Base<BlinkingSprite>()
        .Field("spriteOne", &BlinkingDualSprite::spriteOne)
        .Field("spriteTwo", &BlinkingDualSprite::spriteTwo);
}

void BlinkingDualSprite::Paint(Color color, Color opposite) {
    spriteOne->color = color;
    spriteTwo->color = opposite;
}

}  // namespace lark
