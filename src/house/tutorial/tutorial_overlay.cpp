/*
 * Keeps a copy of the step on show and redraws from it in each late frame. Show and Hide record
 * what is wanted, and OnLateFrame then sets the alpha and either follows the target or turns the
 * object off. ShowMessage must come before Show, because it closes the panel of the step still
 * held in step_. Taps are judged against the target's rectangle at that moment, so a target can
 * move and still be tapped.
 */
#include "house/tutorial/tutorial_overlay.h"

#include <cmath>

#include "app/labels/quorv_label.h"
#include "core/plugin_extension.h"
#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/description.h"
#include "engine/sequence/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/cut_out_mask.h"
#include "engine/ui/image.h"
#include "house/rooms/header/hud_element.h"

namespace lark::UIScripts::FTUE {
namespace {

// An unturned hand points down, so 194 degrees, half a turn and 14 more, points it up, while 20
// only tilts it.
constexpr float kHandUpDegrees = 194;
constexpr float kHandDownDegrees = 20;

}  // namespace

void TutorialOverlay::Describe(Description<TutorialOverlay>& type) {
    type.Field("noTarget", &TutorialOverlay::noTarget);
}

void TutorialOverlay::Show(const TutorialStep& step, Handle<CutOutMask> mask, Handle<Object> hand) {
    const bool wasActive = object().IsActiveSelf();
    step_ = step;
    mask_ = mask;
    hand_ = hand;
    isShown_ = true;
    if (step.AppearObject) step.AppearObject->SetActive(true);
    object().SetActive(true);
    // An overlay that was already active is placed by its next OnLateFrame; one just switched on
    // does not wait for that.
    if (!wasActive) Follow();
}

void TutorialOverlay::Hide() {
    // The object stays active until the next OnLateFrame, so a Show before then carries on without
    // switching it off and on.
    isShown_ = false;
    HudElement::SetShown(step_.ConversationPanel, false);
}

void TutorialOverlay::ShowMessage(const TutorialStep& step) {
    HudElement::SetShown(step_.ConversationPanel, false);
    HudElement::SetShown(step.ConversationPanel, true);
    if (!step.messageText) return;
    step.messageText->localized = true;
    step.messageText->key = step.messageString;
}

std::optional<Rect> TutorialOverlay::TargetRect() const {
    if (!step_.target || !step_.target->IsActive()) return std::nullopt;
    const Rect rect = ToScreen(*step_.target).Bounds(step_.target->transform().LocalRect());
    // The centre decides: a target partly off the screen still counts while its centre is on it.
    // Once the centre has left, there is no target to wait for, and any tap is accepted.
    if (rect.IsEmpty() || !Screen::Bounds().Contains(rect.Centre())) return std::nullopt;
    return rect;
}

bool TutorialOverlay::Accepts(Vec2 screenPoint) const {
    // WaitsForTarget is true only when TargetRect has a value, which is what allows the
    // dereference.
    return !WaitsForTarget() || TargetRect()->Contains(screenPoint);
}

bool TutorialOverlay::Catches(Vec2 screenPoint) const {
    return isShown_ && !(WaitsForTarget() && TargetRect()->Contains(screenPoint));
}

void TutorialOverlay::OnLateFrame() {
    Require<CanvasGroup>().alpha = isShown_ ? 1 : 0;
    if (isShown_) {
        Follow();
    } else {
        object().SetActive(false);
    }
}

/// Puts the cut-out and the hand where the step wants them.
void TutorialOverlay::Follow() {
    // A control that has not yet made itself the step's target leaves the cut-out where it was.
    if (mask_ && (step_.target || !step_.useOverrideSystem)) mask_->target = step_.target ? step_.target : noTarget;

    // The hand stays where it was unless the step says where it goes.
    if (!hand_) return;
    Transform& hand = hand_->transform();
    if (step_.HandPlacementTarget) hand.position = ScreenPositionOf(*step_.HandPlacementTarget);
    hand.rotation = step_.IsHandUp ? kHandUpDegrees : kHandDownDegrees;
}

}  // namespace lark::UIScripts::FTUE
