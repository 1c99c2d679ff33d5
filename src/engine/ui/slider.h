#pragma once

#include "engine/scene/binding.h"
#include "engine/ui/widget.h"

namespace lark {

/// A value that the player drags from left to right.
class Slider final : public Widget, public DragListener {
public:
    static void Describe(Description<Slider>& type);

    /// Clamps it, and raises `onValueChanged` when it is a change. Write `value` to change it silently.
    void SetValue(float wanted);
    float Fraction() const { return InverseLerp(minValue, maxValue, value); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { Follow(event.position); }
    void OnEnable() override { Show(); }
    void OnLateFrame() override { Show(); }

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// Its right anchor follows the value.
    Handle<Object> fill;
    /// Travels the width of its parent.
    Handle<Object> knob;
    SceneEvent<float> onValueChanged;

private:
    void Follow(Vec2 screenPoint);
    void Show();
};

}  // namespace lark
