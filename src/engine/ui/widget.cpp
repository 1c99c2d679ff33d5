/*
 * Tracks a press and plays it as a spring. Pointer events only set `pressed_`; OnFrame moves
 * `sink_` towards it, and Modify turns `sink_` into a scale in the draw state, leaving the
 * object's transform alone.
 */
#include "engine/ui/widget.h"

#include "engine/scene/description.h"
#include "engine/ui/canvas_group.h"

namespace lark {
namespace {

// Critical damping for this stiffness would be 2 * sqrt(1100), about 66, so a damping of 26 lets
// the sink overshoot before it settles.
constexpr float kStiffness = 1100;
constexpr float kDamping = 26;
/// Seconds. The spring is unstable in much longer steps.
constexpr float kSpringStep = 1.f / 240;
constexpr float kAtRest = 0.005f;

}  // namespace

void Widget::Describe(Description<Widget>& type) {
    type.Field("interactable", &Widget::interactable)
        .Field("reach", &Widget::reach)
        .Field("pressedScale", &Widget::pressedScale)
        .Field("disabledTint", &Widget::disabledTint)
        .Action("SetInteractable", &Widget::SetInteractable);
}

// Walks from the object up to the root. One enabled group that is switched off outweighs the
// widget's own switch, while a disabled group is passed over.
bool Widget::IsInteractable() const {
    for (const Object* holder = &object(); holder; holder = holder->parent()) {
        const auto* group = holder->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return interactable;
}

void Widget::Modify(DrawState& state) const {
    // Only the widget's own switch tints it. A group that is off makes it unresponsive but does
    // not change its colour here.
    if (!interactable) state.tint = state.tint * disabledTint;
    if (sink_ == 0) return;
    const float scale = Lerp(1.f, pressedScale, sink_);
    // The offset keeps the centre still: with a centre at 50 and a scale of 0.9 it is 5, and 5 +
    // 45 is 50 again.
    state.placement.toWorld =
        state.placement.toWorld * Affine::From(state.placement.rect.Centre() * (1 - scale), 0, Vec2(scale));
}

void Widget::OnPointerDown(const PointerEvent&) {
    pressed_ = IsInteractable();
}

void Widget::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
}

void Widget::OnFrame() {
    const float goal = pressed_ ? 1 : 0;
    // Both must be small, because a swinging spring passes its goal at full speed. Snapping to the
    // goal gives the exact 0 that Modify tests for.
    if (std::abs(goal - sink_) < kAtRest && std::abs(sinkSpeed_) < kAtRest) {
        sink_ = goal;
        return;
    }
    // The frame is cut into short steps and a remainder: 10 ms becomes two steps of about 4.17 ms
    // and one of 1.67 ms.
    for (float left = Time::MotionDelta(Timebase::Real); left > 0; left -= kSpringStep) {
        const float step = std::min(left, kSpringStep);
        sinkSpeed_ += (kStiffness * (goal - sink_) - kDamping * sinkSpeed_) * step;
        sink_ += sinkSpeed_ * step;
    }
}

void Widget::OnDisable() {
    // Clearing all three keeps a widget that is disabled in mid-press from coming back sunk or
    // moving.
    pressed_ = false;
    sink_ = sinkSpeed_ = 0;
}

}  // namespace lark
