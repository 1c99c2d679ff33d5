/*
 * Runs the task window of a house and the purchase of a task. Tasks reach it only as TaskInfo
 * announcements: the first for an id creates its row, and later ones update it, so a tab works by
 * hiding the rows and having the wanted tasks announced again. A purchase starts in SetPopUpTask,
 * which remembers the task in currentTaskIndex, takes the stars and opens the design popup. It
 * ends in CompleteTask, which saves the design and the completion, or in RefundCurrentTask, which
 * gives the stars back.
 */
#include "house/tasks/task_manager.h"

#include "app/animators/basic_tween.h"
#include "app/c_utils.h"
#include "app/labels/quorv_label.h"
#include "app/pages/tutorial_offer.h"
#include "app/scenes/scene_index.h"
#include "app/scenes/screen_fader.h"
#include "app/sound/audio_assistant.h"
#include "app/utils/objects.h"
#include "core/locator.h"
#include "engine/animation/clip_player.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "house/rooms/camera/camera_movement.h"
#include "house/rooms/header/ui_manager.h"
#include "house/rooms/items/item_handler.h"
#include "house/rooms/items/item_pop_up.h"
#include "house/story/conversation_manager.h"
#include "house/tasks/event_dispatcher.h"
#include "house/tasks/experience.h"
#include "house/tasks/legacy_states.h"
#include "house/tasks/payment_manager.h"
#include "house/tasks/task_configuration.h"
#include "house/tasks/task_master.h"
#include "house/tasks/task_references.h"
#include "house/tasks/task_ui_prefab.h"
#include "profile/current_user.h"
#include "profile/ports.h"

namespace lark {
namespace {

constexpr int kXpTutorialLevel = 2;
constexpr float kGlideSeconds = 1;
constexpr float kHideSeconds = 0.4f;

TaskMaster& Tasks() {
    return *TaskMaster::Instance();
}

/// A text that stands as it is in every language.
void ShowFixed(QuorvLabel* label, std::string_view text) {
    if (!label) return;
    // Localization is turned off for the label, so that the text is used and not a key.
    label->localized = false;
    label->text = text;
}

}  // namespace

void TaskManager::Describe(Description<TaskManager>& type) {
    type.Field("uimanager", &TaskManager::uimanager)
        .Field("allTasksButton", &TaskManager::allTasksButton)
        .Field("activeTasksButton", &TaskManager::activeTasksButton)
        .Field("completedTasksButton", &TaskManager::completedTasksButton)
        .Field("animationComponent", &TaskManager::animationComponent)
        .Field("taskPrefab", &TaskManager::taskPrefab)
        .Field("taskPrefabGeneric", &TaskManager::taskPrefabGeneric)
        .Field("tasksContainer", &TaskManager::tasksContainer)
        .Field("taskManagerCanvas", &TaskManager::taskManagerCanvas)
        .Field("onTasksChanged", &TaskManager::onTasksChanged)
        .Field("conversationManager", &TaskManager::conversationManager)
        .Field("inactiveButtonColor", &TaskManager::inactiveButtonColor)
        .Action("ShowTaskWindow", &TaskManager::ShowTaskWindow)
        .Action("HideTaskWindow", &TaskManager::HideTaskWindow)
        .Action("HideTaskWindow2", &TaskManager::HideTaskWindow2)
        .Action("ShowPlayUI", &TaskManager::ShowPlayUI)
        .Action("HidePlayUI", &TaskManager::HidePlayUI)
        .Action("PlayButton", &TaskManager::PlayButton)
        .Action("ShowAllTasks", &TaskManager::ShowAllTasks)
        .Action("ShowAllActiveTasks", &TaskManager::ShowAllActiveTasks)
        .Action("ShowAllCompletedTasks", &TaskManager::ShowAllCompletedTasks);
}

void TaskManager::OnCreate() {
    Locator::Add(*this);
    EventDispatcher& bus = *EventDispatcher::Instance();
    bus.AddEventListener<TaskInfo>(object(),
                                   [self = Handle(*this)](const TaskInfo& info) { self->TaskListener(info); });
    bus.AddEventListener<OnlineSave>(object(), [](const OnlineSave& event) { SaveTrigger(event); });
    LoadGame();
    // This may still find none, depending on what was created first, so SetPopUpTask looks again.
    if (!paymentManager) paymentManager = Locator::Get<PaymentManager>();
    SetupButtonsColors();
}

void TaskManager::OnLateFrame() {
    // Ten announcements in a frame give one call. The flag is cleared before the call, so an
    // announcement made by a handler is not lost but counts for the next frame.
    if (std::exchange(rowsChanged_, false)) onTasksChanged.Invoke();
}

void TaskManager::OnFocus(bool focused) {
    // Goes through the dispatcher, so that other listeners of the event hear it too, while
    // quitting calls the save directly.
    if (!focused) EventDispatcher::Instance()->RaiseEvent(OnlineSave());
}

void TaskManager::OnQuit() {
    SaveTrigger({});
}

void TaskManager::SaveTrigger(const OnlineSave&) {
    profile_ports::saveOnlineFromHouse();
}

void TaskManager::OnDestroy() {
    Locator::Remove(*this);
    if (!Engine::IsQuitting()) EventDispatcher::Instance()->RemoveAllListeners(object());
}

void TaskManager::TaskListener(const TaskInfo& info) {
    const TaskData& state = info.GetData();
    TaskUIPrefab* known = FindRow(state.taskid);
    TaskUIPrefab& row = known ? *known : CreateRow(info);

    // A completed generic task disappears from every tab, the completed one included, while a
    // completed task with furniture keeps its row. A locked task has a row too, but a hidden one.
    row.object().SetActive(state.unlocked && !(state.completed && info.GetGeneric()));
    if (state.completed) row.SetCompleted();
    // Generic rows and tasks without furniture in this house have no item. Without a chosen design
    // the furniture is left as it is.
    if (row.ih && state.selectedDesign != TaskData::kNoDesign) {
        row.ih->currentAppliedID = state.selectedDesign;
        row.ih->UpdateImage(state.selectedDesign, true, false);
        row.ih->unlocked = true;
    }

    rowsChanged_ = true;
    if (ScreenFader::instance) ScreenFader::instance->FadeOut(0);
}

TaskUIPrefab& TaskManager::CreateRow(const TaskInfo& info) {
    const TaskData& state = info.GetData();
    TaskUIPrefab& row = Instantiate(info.GetGeneric() ? *taskPrefabGeneric : *taskPrefab, tasksContainer.get());
    row.taskID = state.taskid;
    row.taskName->localized = true;
    row.taskName->key = TaskConfiguration::NameKey(state.taskNumber);
    row.taskDescription->localized = true;
    row.taskDescription->key = TaskConfiguration::DescriptionKey(state.taskNumber);
    if (row.price) row.price->text = std::to_string(info.GetStar());
    row.setUpPopUpIndex = 0;
    // Stored before the generic branch returns, so that FindRow finds both kinds and the next
    // announcement does not create a second row.
    m_taskDictionary[row.taskID] = row;

    if (info.GetGeneric()) {
        // The id is copied into the callback, which outlives this call. A generic task asks for no
        // payment or design: the tap completes it and leaves for a level, in that order, so that
        // the completion is passed on before the scene changes.
        row.doItButton->onClick.Add(*this, [id = row.taskID](TaskManager& self) {
            Tasks().AddCompletion(id);
            self.PlayButton();
        });
        return row;
    }
    row.doItButton->onClick.Add(*this, [id = row.taskID](TaskManager& self) { self.SetPopUpTask(id); });
    row.taskImage->sprite = info.GetImage();
    // Refreshed for each new row, because FindItem searches only this list.
    allItemsOfScene = Scenes::FindAll<ItemHandler>();
    row.ih = FindItem(info.GetItem().id);
    if (row.ih) {
        row.ih->taskIndex = row.taskID;
        // Only tasks whose furniture was found get an entry. SetPopUpTask relies on that to refuse
        // the others before any stars are taken.
        m_itemictionary[row.taskID] = row.ih;
    }
    return row;
}

void TaskManager::CreateGenericTask() {
    TaskUIPrefab& row = Instantiate(*taskPrefabGeneric, tasksContainer.get());
    // This row is not entered in m_taskDictionary, so no announcement updates it and no tab hides
    // it.
    row.taskID = "Generic Task";
    ShowFixed(row.taskName.get(), "Let's Play");
    ShowFixed(row.taskDescription.get(), "Play another level to get more stars");
    if (row.price) row.price->text = "PLAY";
    row.doItButton->onClick.Add(*this, &TaskManager::PlayButton);
}

void TaskManager::ActivateTask(const TaskReferences&) {}

void TaskManager::SetUpTaskNumbers(int) {}

TaskUIPrefab* TaskManager::FindRow(std::string_view id) const {
    const auto row = m_taskDictionary.find(id);
    return row == m_taskDictionary.end() ? nullptr : row->second.get();
}

Handle<ItemHandler> TaskManager::FindItem(std::string_view id) const {
    // If several items carry the id, the first in the list is taken.
    for (ItemHandler& item : Alive(allItemsOfScene)) {
        if (item.itemInformation.id == id) return item;
    }
    return nullptr;
}

void TaskManager::HideAllRows() {
    // The rows of tasks, that is: a generic row has no task to show it again.
    for (const auto& [id, row] : m_taskDictionary) {
        if (row) row->object().SetActive(false);
    }
}

void TaskManager::ShowTaskWindow() {
    hiding_.Stop();  // A close's late hide would take away the window just opened, and leave the header locked.
    taskManagerCanvas->SetActive(true);
    animationComponent->Play("TaskShow");
    // The window opens on the active tab each time, whichever was chosen before.
    ShowAllActiveTasks();
    UIManager::dialogueOpen = true;
    // Tied to this one level: a player at level 3 is not offered it here.
    if (CurrentUser::main().currentLevel == kXpTutorialLevel) StartSequence(OfferTutorialSoon("XPBar"));
}

void TaskManager::HideTaskWindow() {
    UIManager::dialogueOpen = false;
    taskManagerCanvas->Require<BasicTween>().TweenOutMethod();
}

void TaskManager::HideTaskWindow2() {
    UIManager::dialogueOpen = false;
    // One late hide at a time, so that opening the window again stops it.
    if (!hiding_.IsRunning()) hiding_ = StartSequence(HideAfter(kHideSeconds));
}

Sequence TaskManager::HideAfter(float seconds) {
    co_await Seconds(seconds);
    taskManagerCanvas->SetActive(false);
}

Sequence TaskManager::WaitForHideAnim() {
    animationComponent->Play("TaskHide");
    co_await While([&] { return animationComponent->IsPlaying(); });
    taskManagerCanvas->SetActive(false);
}

void TaskManager::SetupButtonsColors() {
    activeColorBlock = {};
    // Only the normal colour differs between the two blocks; the rest, the disabled tint among
    // them, stays white in both.
    inactiveColorBlock = {.normalColor = inactiveButtonColor};
    PaintTabs(allTasksButton);
}

void TaskManager::PaintTabs(Handle<Toggle> active) const {
    // Alive passes over a tab that the scene does not have.
    for (Toggle& tab : Alive(std::vector{allTasksButton, activeTasksButton, completedTasksButton})) {
        const ColorBlock& colors = active.get() == &tab ? activeColorBlock : inactiveColorBlock;
        // The multiplier is 1 in both blocks, so the image gets the normal colour unchanged.
        if (auto* image = tab.Get<Image>()) image->color = colors.normalColor * colors.colorMultiplier;
        tab.disabledTint = colors.disabledColor;
    }
}

void TaskManager::SelectTab(Handle<Toggle> tab) {
    // Turns exactly one tab on. Unlike the painting, this needs all three tabs to be set in the
    // scene.
    for (const auto& other : {allTasksButton, activeTasksButton, completedTasksButton}) other->isOn = other == tab;
    PaintTabs(tab);
}

void TaskManager::ShowAllTasks() {
    SelectTab(allTasksButton);
    // No rows are hidden first: this tab shows the unlocked tasks, and the rows of locked ones
    // were already hidden when those were announced.
    Tasks().GetAllUnlockedTask();
}

void TaskManager::ShowAllActiveTasks() {
    SelectTab(activeTasksButton);
    // Has to come before the announcements, which switch the wanted rows on again. With one open
    // and one completed task, both rows go and only the open one returns.
    HideAllRows();
    Tasks().GetAllNotCompletedTask();
}

void TaskManager::ShowAllCompletedTasks() {
    SelectTab(completedTasksButton);
    HideAllRows();
    Tasks().GetAllCompletedTask();
}

void TaskManager::ShowPlayUI() {
    uimanager->ActivatePlayUI();
}

void TaskManager::HidePlayUI() {
    uimanager->DeactivatePlayUI();
}

void TaskManager::SetPopUpTask(std::string id) {
    if (uimanager->IsChoosingDesign()) return;  // A second tap, on a window that is fading out.
    // The payment, the completion and the refund all read the task from here. It is set even if
    // the purchase then fails for want of stars.
    currentTaskIndex = id;
    Log::Info("do it {}", id);
    if (!paymentManager) paymentManager = Locator::Get<PaymentManager>();

    const auto item = m_itemictionary.find(id);
    // Without furniture there is no design to choose, so the tap ends here with nothing paid.
    if (item == m_itemictionary.end() || !item->second) return;
    if (paymentManager->IsTaskAffordable(Tasks().GetCost(id))) return BeginPurchase(*item->second);

    Log::Info("<color=#0000a0ff><b>You don't have enough starts to do this task!</b></color>");
    uimanager->ActivateEnoughCoinsPopUp();
}

void TaskManager::BeginPurchase(ItemHandler& item) {
    Log::Info("<color=#0000a0ff><b>Task System:</b>Doing task id:<b>{}</b></color>", currentTaskIndex);
    HideTaskWindow();
    HidePlayUI();
    AudioAssistant::Shot("UIButton");
    // The stars are taken before the popup opens, so a cancelled choice has to return them through
    // RefundCurrentTask. The price was checked by SetPopUpTask just before.
    PayCurrentTask();
    uimanager->ActivateItemSelectPopUp(item, true);
    Log::Info("<color=#0000a0ff><b>Task System:</b>Task done calling Payment Manager</color>");
    // Follows the payment, so that the header shows the reduced count.
    uimanager->UpdateStars();
    if (auto* camera = Locator::Get<CameraMovement>()) {
        camera->MoveCameraToObject(item.transform().WorldPosition(), kGlideSeconds);
    }
}

bool TaskManager::PayCurrentTask() {
    // Takes nothing unless the remembered task has a row in this window.
    if (!FindRow(currentTaskIndex)) return false;
    const int price = Tasks().GetCost(currentTaskIndex);
    Log::Info("PAYING {} {}", currentTaskIndex, price);
    return paymentManager->Purchase(price);
}

void TaskManager::CompleteTask(int design) {
    if (!FindRow(currentTaskIndex)) return;
    // Taking the id out makes the completion a one-time step: a second call, without a task chosen
    // in between, finds no row and returns.
    const std::string id = std::exchange(currentTaskIndex, {});
    // Read before AddCompletion, which sets the completed state. On a later change of design it is
    // false, so no points are earned and no payment is settled.
    const bool isFirstTime = !Tasks().IsCompleted(id);

    // The task and its payment are written together: a kill between the two would lose one of them.
    Tasks().HoldForCommit();
    // Setting a design raises no announcement, so it goes ahead of AddCompletion: the announcement
    // made there then carries the new design to TaskListener.
    Tasks().SetDesignItem(id, design);
    if (isFirstTime) {
        Tasks().AddCompletion(id);
        experience::Earn(experience::kPointsForTask);
        if (paymentManager) paymentManager->Settle();
    }
    // Reached on both paths, since a mere change of design is held as well.
    Tasks().CommitWithProfile();

    ShowPlayUI();
}

void TaskManager::RefundCurrentTask() {
    if (!FindRow(currentTaskIndex) || Tasks().IsCompleted(currentTaskIndex)) return;
    // Only stars that a purchase holds go back: a free change of design, or a profile that has just come from the
    // cloud, has paid nothing, whatever state its task is in.
    if (!paymentManager || !paymentManager->IsHoldingStars()) return;
    const int price = Tasks().GetCost(currentTaskIndex);
    Log::Info("<color=#0000a0ff><b>Task System:</b>Task cancelled, refounding:<b>{}</b> stars</color>", price);
    paymentManager->Refund(price);
}

int TaskManager::GetActiveTasksCount() const {
    return Tasks().GetUnlockedTaskNotCompletedCount();
}

void TaskManager::PlayButton() {
    HidePlayUI();
    if (!conversationManager) conversationManager = Locator::Get<ConversationManager>();
    if (conversationManager) {
        // An open conversation is ended and its canvas hidden before the level is loaded.
        conversationManager->SkipDialogue(true);
        conversationManager->HideConversationCanvas();
    }
    HideTaskWindow();
    AudioAssistant::Shot("UIButton");
    CUtils::LoadScene(SceneIndex::kLevel, true);
}

void TaskManager::LoadGame() {
    // Once the key exists, the task file counts and the profile's list is not read here. Without
    // this check each visit to the house would replace the progress made since.
    if (platform::Store::Get().HasKey(TaskMaster::kTranslationDoneKey)) return;
    Tasks().ReplaceData(CaughtUpStatesOf(CurrentUser::main().tasks, SkippedDesign::Random));
}

void TaskManager::ReloadScene() {
    // An open purchase was paid from the profile that has just been replaced.
    if (uimanager->IsChoosingDesign()) uimanager->itemSelectPopUp->Cancel(true);

    // No key is checked, unlike in LoadGame: each call replaces the states, because the profile
    // itself is new. SkippedDesign::Keep is passed where the first move passes Random.
    Tasks().ReplaceDataOnline(CaughtUpStatesOf(CurrentUser::main().tasks, SkippedDesign::Keep));
    Tasks().GetAllUnlockedTask();
    // The header still shows the count of the profile that was replaced.
    uimanager->UpdateStars();
    Log::Info("<color='green'><b>File RELOADED!...............</b></color>");
}

}  // namespace lark
