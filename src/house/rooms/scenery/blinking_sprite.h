#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace lark {

class SpriteRenderer;

/// A light that fades in and out. Switched off, it ends its fade and goes black, which an additive sprite shows as
/// nothing.
class BlinkingSprite : public Component {
public:
    static void Describe(Description<BlinkingSprite>& type);

    // Each takes over from a blink that is running.
    void FadeIn() { Begin(true); }
    void FadeOut() { Begin(false); }
    void SwitchOn(bool value);

    void OnEnable() override { FadeIn(); }

    bool on = true;
    float fadeDuration = 0.65f;
    /// White to the eye once clamped, as the designers set it: components 255, not 1.
    Color transparent = {255, 255, 255, 0};

protected:
    /// `opposite` is the colour for a light that shines while the first is dark.
    virtual void Paint(Color color, Color opposite) = 0;

private:
    void Begin(bool fadingIn);
    Sequence Blink(bool fadingIn);

    Running blink_;
};

class BlinkingSingleSprite final : public BlinkingSprite {
public:
    void OnCreate() override;

    /// Its own, taken when it is created.
    Handle<SpriteRenderer> sprite;

private:
    void Paint(Color color, Color opposite) override;
};

/// Two lights that take turns.
class BlinkingDualSprite final : public BlinkingSprite {
public:
    static void Describe(Description<BlinkingDualSprite>& type);

    Handle<SpriteRenderer> spriteOne;
    Handle<SpriteRenderer> spriteTwo;

private:
    void Paint(Color color, Color opposite) override;
};

}  // namespace lark
