/*
 * Drives a control's scale and opacity from one presence value between 0 and 1. SetShown picks the
 * direction, OnFrame moves the value, and the object is switched off only after it has shrunk
 * away.
 */
#include "house/rooms/header/hud_element.h"

#include "engine/animation/easing_functions.h"
#include "engine/scene/description.h"
#include "engine/ui/canvas_group.h"

namespace lark {
namespace {

constexpr float kShowSeconds = 0.28f;
constexpr float kHideSeconds = 0.16f;

}  // namespace

void HudElement::Describe(Description<HudElement>& type) {
    type.Field("body", &HudElement::body);
}

void HudElement::SetShown(Handle<Object> object, bool shown) {
    if (!object) return;
    HudElement* element = object->Get<HudElement>();
    // An inactive object takes this path too: activating it calls OnEnable, which starts the
    // growth from 0.
    if (!element || !element->IsActiveAndEnabled()) return object->SetActive(shown);
    element->shown_ = shown;
    element->Pose();
}

void HudElement::SetShownAtOnce(Handle<Object> object, bool shown) {
    if (!object) return;
    object->SetActive(shown);
    HudElement* element = object->Get<HudElement>();
    if (!element || !shown) return;
    // Must follow SetActive, since OnEnable would set presence_ back to 0.
    element->shown_ = true;
    element->presence_ = 1;
    element->Pose();
}

void HudElement::OnEnable() {
    shown_ = true;
    presence_ = 0;
    Pose();
}

void HudElement::OnFrame() {
    if (shown_ && presence_ == 1) return;
    const float step = Time::MotionDelta(Timebase::Real) / (shown_ ? kShowSeconds : kHideSeconds);
    presence_ = MoveTowards(presence_, shown_ ? 1 : 0, step);
    Pose();
    if (!shown_ && presence_ == 0) object().SetActive(false);
}

void HudElement::Pose() {
    (body ? body->transform() : transform()).SetScale(EasingFunctions::easeOutBack(presence_));
    if (auto* group = Get<CanvasGroup>()) {
        group->alpha = EasingFunctions::easeOutQuad(presence_);
        // Taps pass through as soon as hiding begins, not when it ends.
        group->blocksRaycasts = shown_;
    }
}

}  // namespace lark
