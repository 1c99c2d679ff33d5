#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_link.h"

namespace lark {
class CutOutMask;
class QuorvLabel;
}  // namespace lark

namespace lark::UIScripts::FTUE {

struct TutorialStep {
    static void Describe(Description<TutorialStep>& type);

    Handle<Object> target;
    /// The target is a control that registers at run time, through a `ButtonToFTStep`.
    bool useOverrideSystem = false;
    /// Such a control has registered.
    bool implemented = false;
    /// The step only explains: any tap goes on, and none reaches the target.
    bool m_clickAnyware = false;
    bool PreserveAspect = true;
    bool IsHandUp = true;

    std::string messageString;  ///< A phrase key.
    /// A control made from a template names the scene's panel by its path ("/Tutorial/Advice").
    SceneLink<Object> ConversationPanel;
    SceneLink<QuorvLabel> messageText;

    /// Left out, the hand stays where it was.
    Handle<Object> HandPlacementTarget;
    Handle<Object> AppearObject;
};

/// The steps of one tutorial, and which of them is on show.
struct UITutorial {
    static void Describe(Description<UITutorial>& type);

    bool IsFinished() const { return index >= std::ssize(m_TargetSteps); }
    /// Not for a finished tutorial.
    const TutorialStep& CurrentStep() const { return m_TargetSteps.at(static_cast<size_t>(index)); }
    Object* GetCurrentTarget() const { return IsFinished() ? nullptr : CurrentStep().target.get(); }
    bool GetCurrentOverrideStatus() const { return !IsFinished() && CurrentStep().implemented; }

    /// Takes the cut-out for the step at `index`, which shapes it as the step asks.
    void SetMask(Handle<CutOutMask> mask, std::string_view name, int index);
    /// Puts the step's message on the overlay that holds the cut-out.
    void SetMessage(int index, const TutorialStep& step);
    /// Shows the step at `index` on the overlay that holds the cut-out, with `hand` pointing; past the last step it
    /// closes the overlay and stores the tutorial as done.
    void SetStep(int position, Handle<Object> hand);
    /// The step takes the place of the one at `position`, message and all. A position that the tutorial lacks is
    /// logged.
    void SetStepOverride(int position, const TutorialStep& step);
    void RemoveStepOverride(int position, const TutorialStep& step);

    std::string m_name;
    std::vector<TutorialStep> m_TargetSteps;
    int index = 0;
    /// The cut-out in use.
    Handle<CutOutMask> m_mask;
    /// The hand that points out its steps.
    Handle<Object> m_HandImage;

private:
    TutorialStep* FindStep(int position);
};

}  // namespace lark::UIScripts::FTUE
