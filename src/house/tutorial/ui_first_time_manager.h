#pragma once

#include <string_view>

#include "core/localization_assistant.h"
#include "house/tutorial/ui_tutorial.h"

namespace lark {
class Button;
class CutOutMask;
}  // namespace lark

namespace lark::UIScripts::FTUE {

class TutorialOverlay;

/// Holds a scene's first-time tutorials and runs one at a time. In a scene without one, nothing starts.
class UIFirstTimeManager final : public Component, public ILocalized {
public:
    static void Describe(Description<UIFirstTimeManager>& type);

    /// The tutorial that follows the first conversation.
    static constexpr std::string_view kTaskButton = "TaskButton";

    static bool NeedToShowFTUE(std::string_view name);
    static void SetFTUECompleteStatus(std::string_view name);
    /// Takes the place of one that is running. An unknown name, or the one begun last, does nothing.
    static void BeginTutorial(std::string_view name);
    /// Begins it unless the player has seen it.
    static void Offer(std::string_view name);
    static void StepOverride(std::string_view tutorialName, int index, const TutorialStep& step);
    /// Leaves step `index` with no target; the step handed over is not read.
    static void RemoveStepOverride(std::string_view tutorialName, int index, const TutorialStep& step);

    bool IsRunning() const { return m_currentTutorial && m_index < std::ssize(m_currentTutorial->m_TargetSteps); }
    std::vector<std::string> RequriedLocalizationKeys() const override;

    void OnPlace() override;
    void OnCreate() override;
    void OnFrame() override;

    static inline Handle<UIFirstTimeManager> instance;

    /// The cut-out; its parent is the overlay.
    Handle<CutOutMask> m_unmaskObject;
    Handle<TutorialOverlay> m_object;
    /// Its fingertip is its origin, and unturned it points down.
    Handle<Object> m_handImage;
    std::vector<UITutorial> m_UiTutorials;

private:
    static UITutorial* Find(std::string_view name);
    void Begin(UITutorial& tutorial);
    void NextStep();
    /// The current step, or the overlay hidden while the player is asked something, or the tutorial closed.
    /// A new step always gives its message, as every panel was hidden before it.
    void ShowCurrentStep(bool isNewStep = false);
    void WatchTaps();
    void LockTaskWindow();
    void Unlock();

    UITutorial* m_currentTutorial = nullptr;
    int m_index = 0;
    /// Of the tutorial begun last.
    std::string m_name;
    /// The task window's close button, locked between the steps of the task tutorial.
    Handle<Button> btn;
    Handle<Button> lockedRowButton_;
    /// A question or a page is up over the tutorial, which steps aside until it is gone.
    bool isInterrupted_ = false;
};

}  // namespace lark::UIScripts::FTUE
