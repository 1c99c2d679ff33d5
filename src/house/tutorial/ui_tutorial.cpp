/*
 * Holds the steps of one tutorial and passes the current one to the overlay, which it finds as the
 * parent of the cut-out mask. SetMask comes first, since without a mask SetMessage does nothing
 * and SetStep keeps the position but shows nothing. Steps can be replaced, or stripped of their
 * target, while the game runs.
 */
#include "house/tutorial/ui_tutorial.h"

#include "app/labels/quorv_label.h"
#include "engine/scene/description.h"
#include "engine/ui/cut_out_mask.h"
#include "house/tutorial/tutorial_overlay.h"
#include "house/tutorial/ui_first_time_manager.h"
#include "platform/log.h"
#include "platform/store.h"

namespace lark::UIScripts::FTUE {

void TutorialStep::Describe(Description<TutorialStep>& type) {
    type.Field("target", &TutorialStep::target)
        .Field("useOverrideSystem", &TutorialStep::useOverrideSystem)
        .Field("m_clickAnyware", &TutorialStep::m_clickAnyware)
        .Field("PreserveAspect", &TutorialStep::PreserveAspect)
        .Field("IsHandUp", &TutorialStep::IsHandUp)
        .Field("messageString", &TutorialStep::messageString)
        .Field("ConversationPanel", &TutorialStep::ConversationPanel)
        .Field("messageText", &TutorialStep::messageText)
        .Field("HandPlacementTarget", &TutorialStep::HandPlacementTarget)
        .Field("AppearObject", &TutorialStep::AppearObject);
}

void UITutorial::Describe(Description<UITutorial>& type) {
    type.Field("m_name", &UITutorial::m_name).Field("m_TargetSteps", &UITutorial::m_TargetSteps);
}

void UITutorial::SetMask(Handle<CutOutMask> mask, std::string_view name, int index) {
    m_mask = mask;
    m_name = name;
    // The steps share one mask, so its aspect setting is written again for each of them.
    if (const TutorialStep* step = FindStep(index); step && m_mask) m_mask->preserveAspect = step->PreserveAspect;
}

void UITutorial::SetMessage(int index, const TutorialStep& step) {
    if (!m_mask || !FindStep(index)) return;
    if (auto* overlay = m_mask->object().parent()->Get<TutorialOverlay>()) overlay->ShowMessage(step);
}

void UITutorial::SetStep(int position, Handle<Object> hand) {
    TutorialOverlay* overlay = m_mask ? m_mask->object().parent()->Get<TutorialOverlay>() : nullptr;
    // With two steps, position 2 lands here and ends the tutorial; one without steps ends at
    // position 0.
    if (position >= std::ssize(m_TargetSteps)) {
        if (overlay) overlay->Hide();
        UIFirstTimeManager::SetFTUECompleteStatus(m_name);
        // Flushed at once, so that the completion does not wait for a later save.
        platform::Store::Get().Flush();
        index = 0;
        return;
    }
    index = position;
    m_HandImage = hand;
    if (overlay) overlay->Show(CurrentStep(), m_mask, hand);
}

void UITutorial::SetStepOverride(int position, const TutorialStep& step) {
    TutorialStep* own = FindStep(position);
    if (!own) return;
    *own = step;
    // Set after the copy, which would otherwise overwrite it with the caller's value.
    own->implemented = true;
}

void UITutorial::RemoveStepOverride(int position, [[maybe_unused]] const TutorialStep& step) {
    if (TutorialStep* step = FindStep(position)) {
        // Only the target and the mark go; the message, panel and other settings of an override
        // remain.
        step->target = nullptr;
        step->implemented = false;
    }
}

TutorialStep* UITutorial::FindStep(int position) {
    if (position >= 0 && position < std::ssize(m_TargetSteps)) return &m_TargetSteps[static_cast<size_t>(position)];
    // A position out of range, negative ones included, is logged and gives null, so callers check
    // the result before they touch a step.
    Log::Fault("The tutorial \"{}\" has no step {}", m_name, position);
    return nullptr;
}

}  // namespace lark::UIScripts::FTUE
