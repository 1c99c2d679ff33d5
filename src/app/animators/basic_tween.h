#pragma once

#include "engine/scene/binding.h"
#include "engine/scene/component.h"

namespace lark {

class CanvasGroup;

/// Fades and grows a window in whenever it is enabled, and out again when told.
class BasicTween final : public Component {
public:
    static void Describe(Description<BasicTween>& type);

    /// Then deactivates the object and raises `EndedAnimationEvent`.
    void TweenOutMethod();

    // Both default to the own object.
    Handle<CanvasGroup> canvas;
    Handle<Object> scaleObject;
    float seconds = 0.2f;
    Vec2 initialScale{0.9f, 0.9f};
    bool isStore = false;
    SceneEvent<> EndedAnimationEvent;

    void OnCreate() override;
    void OnEnable() override;

private:
    Sequence TweenBetween(float from, float to);
    Sequence TweenOut();

    Running tween_;
};

}  // namespace lark
