/*
 * Turns pointer positions into a value, and that value into anchors. A press or a drag goes
 * through Follow to SetValue, which clamps and raises the event. Show reads `value` afresh on each
 * late frame, so a silent write to the field reaches the screen too.
 */
#include "engine/ui/slider.h"

#include "engine/scene/description.h"

namespace lark {

void Slider::Describe(Description<Slider>& type) {
    type.Base<Widget>()
        .Field("value", &Slider::value)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("fill", &Slider::fill)
        .Field("knob", &Slider::knob)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Action("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float wanted) {
    // Rounding comes before the clamp, so the ends win: in a range of 0 to 10 with `wholeNumbers`,
    // 7.6 becomes 8, and 12.3 becomes 12 and then 10.
    wanted = std::max(minValue, std::min(wholeNumbers ? std::round(wanted) : wanted, maxValue));
    // The new value is stored before the event goes out, so a listener that reads `value` already
    // sees it.
    if (std::exchange(value, wanted) != wanted) onValueChanged.Invoke(wanted);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Widget::OnPointerDown(event);
    Follow(event.position);
}

void Slider::Follow(Vec2 screenPoint) {
    if (!IsInteractable()) return;
    // The knob slides along its parent; without one, or at the top of the scene, along the slider itself.
    const Object* railObject = knob ? knob->parent() : nullptr;
    const Placement rail = (railObject ? *railObject : object()).transform().GetPlacement();
    const float x = rail.toWorld.Inverse().Point(screenPoint).x;
    // On a rail from -100 to 100, x = 50 is a fraction of 0.75, which a range of 0 to 10 makes
    // 7.5.
    SetValue(Lerp(minValue, maxValue, InverseLerp(rail.rect.min.x, rail.rect.max.x, x)));
}

void Slider::Show() {
    if (fill) fill->transform().anchorMax.x = Fraction();
    if (knob) knob->transform().anchorMin.x = knob->transform().anchorMax.x = Fraction();
}

}  // namespace lark
