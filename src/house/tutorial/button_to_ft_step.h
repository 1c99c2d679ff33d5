#pragma once

#include "house/tutorial/ui_tutorial.h"

namespace lark::UIScripts::FTUE {

/// Makes its control the target of a tutorial's step whenever it is enabled.
class ButtonToFTStep final : public Component {
public:
    static void Describe(Description<ButtonToFTStep>& type);

    void ForceImplementation();

    void OnEnable() override;

    std::string m_tutorialName;
    int m_stepIndex = 0;
    /// May be left out: the target is then this object, and the rest of the step stays as the tutorial has it.
    TutorialStep m_step;
};

}  // namespace lark::UIScripts::FTUE
