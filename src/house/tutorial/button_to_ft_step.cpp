/*
 * Hands a step set up on a control to the tutorial named with it, each time the control is enabled
 * or the action is called. An empty name turns it off.
 */
#include "house/tutorial/button_to_ft_step.h"

#include "engine/scene/description.h"
#include "house/tutorial/ui_first_time_manager.h"
#include "platform/log.h"

namespace lark::UIScripts::FTUE {

void ButtonToFTStep::Describe(Description<ButtonToFTStep>& type) {
    type.Field("m_tutorialName", &ButtonToFTStep::m_tutorialName)
        .Field("m_stepIndex", &ButtonToFTStep::m_stepIndex)
        .Field("m_step", &ButtonToFTStep::m_step)
        .Action("ForceImplementation", &ButtonToFTStep::ForceImplementation);
}

void ButtonToFTStep::ForceImplementation() {
    if (m_tutorialName.empty()) return;
    // With this flag, a step that has no target leaves the overlay's cut-out where it is instead
    // of moving it to noTarget.
    m_step.useOverrideSystem = true;
    UIFirstTimeManager::StepOverride(m_tutorialName, m_stepIndex, m_step);
}

void ButtonToFTStep::OnEnable() {
    if (!m_tutorialName.empty()) Log::Info("enabled");
    ForceImplementation();
}

}  // namespace lark::UIScripts::FTUE
