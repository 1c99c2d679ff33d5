#pragma once

#include <optional>

#include "engine/ui/pointer_listener.h"
#include "house/tutorial/ui_tutorial.h"

namespace lark {
class CutOutMask;
}

namespace lark::UIScripts::FTUE {

/// Shows one step of a tutorial: the veil and its cut-out, the hand and the step's speech panel; the cut-out and the
/// hand follow the target and the hand's place as they move. It takes every press but those on a target that is to be
/// tapped. It runs on real time.
class TutorialOverlay final : public Component, public PointerTarget {
public:
    static void Describe(Description<TutorialOverlay>& type);

    /// Another call for the step on show only moves to its new target. The message is the tutorial's to give.
    void Show(const TutorialStep& step, Handle<CutOutMask> mask, Handle<Object> hand);
    void Hide();
    /// Whether the step says something that is not on show yet.
    bool IsNewMessage(const TutorialStep& step) const { return !isShown_ || step.messageString != step_.messageString; }
    /// Before the step is shown.
    void ShowMessage(const TutorialStep& step);

    /// On the screen. None when the step has no target that the player can see.
    std::optional<Rect> TargetRect() const;
    /// Whether a tap there ends the step. Without a target to tap, any does.
    bool Accepts(Vec2 screenPoint) const;
    bool Catches(Vec2 screenPoint) const override;

    void OnLateFrame() override;

    /// Where the cut-out shrinks to nothing for a step that has no target.
    Handle<Object> noTarget;

private:
    bool WaitsForTarget() const { return !step_.m_clickAnyware && TargetRect(); }
    void Follow();

    TutorialStep step_;
    /// The cut-out and the hand of the tutorial on show.
    Handle<CutOutMask> mask_;
    Handle<Object> hand_;
    bool isShown_ = false;
};

}  // namespace lark::UIScripts::FTUE
