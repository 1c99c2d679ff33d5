/*
 * Runs one tutorial over the scene, driven by OnFrame. BeginTutorial picks it, ShowCurrentStep
 * draws the step at m_index, and a release that the overlay accepts leads through NextStep to the
 * next one. When m_index reaches the number of steps, the same ShowCurrentStep closes the
 * tutorial, which stores its flag. Controls reach the scene's manager through the static calls and
 * may replace a step before or while it is on show. A question or certain pages hide the step
 * without losing its place.
 */
#include "house/tutorial/ui_first_time_manager.h"

#include <algorithm>
#include <utility>

#include "app/pages/question.h"
#include "app/pages/ui_assistant.h"
#include "core/collections.h"
#include "engine/input/input.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/cut_out_mask.h"
#include "house/rooms/header/hud_element.h"
#include "house/tutorial/tutorial_helpers.h"
#include "house/tutorial/tutorial_overlay.h"
#include "platform/log.h"
#include "platform/store.h"

namespace lark::UIScripts::FTUE {
namespace {

constexpr std::string_view kCalendarButton = "ZLevel9OnBoard";
constexpr std::string_view kCalendar = "ZZDailyReward";
// Between these steps of the task tutorial, the task window can be neither closed nor left.
constexpr int kLockingStep = 1;
// Steps count from 0, so the lock holds while steps 1 and 2 are on show and ends as step 3
// appears.
constexpr int kUnlockingStep = 3;

std::string FlagOf(std::string_view name) {
    // The flag of "TaskButton" is stored under "TaskButton_FTUE".
    return std::string(name) + "_FTUE";
}

/// Both tutorials teach the calendar, so the player gets only one of them in full.
void ReconcileCalendarTutorials() {
    // The button's tutorial has just begun, so a calendar tutorial not yet seen is marked as seen,
    // and Offer will pass over it.
    if (UIFirstTimeManager::NeedToShowFTUE(kCalendar)) return UIFirstTimeManager::SetFTUECompleteStatus(kCalendar);
    // Here the calendar tutorial was seen already. Step 1 loses its target, so any tap ends it
    // while it has none, and the button's tutorial counts as seen from its start.
    UIFirstTimeManager::RemoveStepOverride(kCalendarButton, 1, {});
    UIFirstTimeManager::SetFTUECompleteStatus(kCalendarButton);
}

/// The back key and minimising open pages whatever is on the screen. The veil must not bury those, or where they lead.
bool IsPlayerBeingAsked() {
    constexpr std::string_view kPages[] = {"Quit PopUp", "Pause", "LevelSelectedPopup"};
    const auto isShown = [](std::string_view page) { return UIAssistant::main->IsCurrentPage(page); };
    // Without a UIAssistant, only an open question counts.
    return Question::IsOpen() || (UIAssistant::main && Utils::Contains(kPages, isShown));
}

}  // namespace

void UIFirstTimeManager::Describe(Description<UIFirstTimeManager>& type) {
    type.Field("m_unmaskObject", &UIFirstTimeManager::m_unmaskObject)
        .Field("m_object", &UIFirstTimeManager::m_object)
        .Field("m_handImage", &UIFirstTimeManager::m_handImage)
        .Field("m_UiTutorials", &UIFirstTimeManager::m_UiTutorials);
}

bool UIFirstTimeManager::NeedToShowFTUE(std::string_view name) {
    return platform::Store::Get().GetInt(FlagOf(name)) == 0;
}

void UIFirstTimeManager::SetFTUECompleteStatus(std::string_view name) {
    platform::Store::Get().SetInt(FlagOf(name), 1);
}

void UIFirstTimeManager::BeginTutorial(std::string_view name) {
    UITutorial* tutorial = Find(name);
    if (!tutorial) return;
    instance->m_name = name;
    // m_currentTutorial is kept after the last step, so the same tutorial does not begin twice in
    // a row, even when it has finished.
    if (tutorial != instance->m_currentTutorial) instance->Begin(*tutorial);
}

void UIFirstTimeManager::Offer(std::string_view name) {
    if (NeedToShowFTUE(name)) BeginTutorial(name);
}

void UIFirstTimeManager::StepOverride(std::string_view tutorialName, int index, const TutorialStep& step) {
    if (!instance) return;
    UITutorial* tutorial = Find(tutorialName);
    if (!tutorial) return Log::Info("override failed {}", tutorialName);
    // Stored whether or not the step is on show, so a control can register before the tutorial
    // starts or during an interruption; the step is then drawn with it later.
    tutorial->SetStepOverride(index, step);
    // SetStep puts a finished tutorial's index back to 0, so without IsRunning a late override of
    // step 0 would close the tutorial a second time.
    const bool isOnShow = tutorial == instance->m_currentTutorial && instance->IsRunning() && tutorial->index == index;
    if (isOnShow && !instance->isInterrupted_) instance->ShowCurrentStep();
}

void UIFirstTimeManager::RemoveStepOverride(std::string_view tutorialName, int index, const TutorialStep& step) {
    if (UITutorial* tutorial = Find(tutorialName)) tutorial->RemoveStepOverride(index, step);
}

std::vector<std::string> UIFirstTimeManager::RequriedLocalizationKeys() const {
    std::vector<std::string> keys;
    for (const UITutorial& tutorial : m_UiTutorials) {
        // Every tutorial counts, not just the running one, and empty or repeated keys are passed
        // on as they are.
        for (const TutorialStep& step : tutorial.m_TargetSteps) keys.push_back(step.messageString);
    }
    return keys;
}

/// This early, because controls register as soon as they are enabled.
void UIFirstTimeManager::OnPlace() {
    if (!instance) instance = *this;
}

void UIFirstTimeManager::OnCreate() {
    // The first manager placed keeps the role, and a later one removes its own object.
    if (instance.get() != this) object().Destroy();
}

void UIFirstTimeManager::OnFrame() {
    if (!IsRunning()) return;
    // Only a change acts: the step is hidden when a question or page opens, and drawn again with
    // its message when that is gone.
    if (IsPlayerBeingAsked() != isInterrupted_) {
        isInterrupted_ = !isInterrupted_;
        // The release that answered the question is not a tap on the step.
        return ShowCurrentStep();
    }
    if (!isInterrupted_) WatchTaps();
}

UITutorial* UIFirstTimeManager::Find(std::string_view name) {
    if (!instance) return nullptr;
    // The pointer leads into m_UiTutorials and is kept as m_currentTutorial, so the vector must
    // not grow or be reordered once a tutorial has begun.
    const auto found = std::ranges::find(instance->m_UiTutorials, name, &UITutorial::m_name);
    return found == instance->m_UiTutorials.end() ? nullptr : &*found;
}

void UIFirstTimeManager::Begin(UITutorial& tutorial) {
    m_currentTutorial = &tutorial;
    m_index = 0;
    // A tutorial without steps is closed here at once and its flag stored. During an interruption
    // the first step stays hidden until the question or page is gone.
    ShowCurrentStep();
    if (tutorial.m_name == kCalendarButton) ReconcileCalendarTutorials();
}

void UIFirstTimeManager::WatchTaps() {
    if (Input::PointerWentUp() && m_object->Accepts(Input::PointerPosition())) NextStep();
}

void UIFirstTimeManager::NextStep() {
    for (const TutorialStep& step : m_currentTutorial->m_TargetSteps)
        HudElement::SetShown(step.ConversationPanel, false);
    ++m_index;
    ShowCurrentStep(true);
    // The step on show gives the row that the lock starts from.
    if (m_currentTutorial->m_name == kTaskButton && m_index == kLockingStep) LockTaskWindow();
    if (m_currentTutorial->m_name == kTaskButton && m_index == kUnlockingStep) Unlock();
}

void UIFirstTimeManager::ShowCurrentStep(bool isNewStep) {
    // One past the last step, SetStep closes the tutorial: with three steps this happens at
    // m_index 3.
    if (!IsRunning()) return m_currentTutorial->SetStep(m_index, m_handImage);
    if (isInterrupted_) return m_object->Hide();
    const TutorialStep& step = m_currentTutorial->m_TargetSteps[static_cast<size_t>(m_index)];
    // The mask goes first, as SetMessage and SetStep find the overlay through it. The message goes
    // before SetStep, as IsNewMessage and ShowMessage still need the previous step in the overlay.
    m_currentTutorial->SetMask(m_unmaskObject, m_name, m_index);
    if (isNewStep || m_object->IsNewMessage(step)) m_currentTutorial->SetMessage(m_index, step);
    m_currentTutorial->SetStep(m_index, m_handImage);
}

/// The target is the first task's row, and the second row is the one that leads to a level.
void UIFirstTimeManager::LockTaskWindow() {
    const Object* row = m_currentTutorial->GetCurrentTarget();
    if (!row) return;
    if (const Object* list = row->parent(); list && list->children().size() > 1) {
        lockedRowButton_ = list->children()[1].GetInChildren<Button>();
    }
    // The row's button and the close button are looked up separately, so when one is missing the
    // other is still locked.
    if (const Ref* window = row->GetInParents<Ref>()) btn = window->Close_btn;
    for (Button* button : {lockedRowButton_.get(), btn.get()}) {
        if (button) button->interactable = false;
    }
}

void UIFirstTimeManager::Unlock() {
    for (Button* button : {lockedRowButton_.get(), btn.get()}) {
        if (button) button->interactable = true;
    }
    // Emptied, so that a further call changes nothing.
    lockedRowButton_ = {};
    btn = {};
}

}  // namespace lark::UIScripts::FTUE
