#pragma once

#include "engine/render/drawable.h"
#include "engine/ui/pointer_listener.h"

namespace lark {

/// What buttons, toggles, sliders and fields share. A widget sinks while it is pressed, on real time and only in
/// how it is drawn, so clips and layouts are free to move it.
class Widget : public DrawModifier, public PressListener {
public:
    static void Describe(Description<Widget>& type);

    /// Its own switch and those of the groups around it.
    bool IsInteractable() const;
    void SetInteractable(bool value) { interactable = value; }

    void Modify(DrawState& state) const override;
    Vec2 Reach() const override { return reach; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnFrame() override;
    void OnDisable() override;

    bool interactable = true;
    Vec2 reach{0, 0};
    float pressedScale = 1;
    /// While `interactable` is off.
    Color disabledTint = Color::Hex(0xB4B4B4);

private:
    bool pressed_ = false;
    float sink_ = 0;  ///< 1 is fully pressed; it swings below 0 after a release.
    float sinkSpeed_ = 0;
};

}  // namespace lark
