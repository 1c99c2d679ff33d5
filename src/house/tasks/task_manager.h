#pragma once

#include <map>

#include "engine/math/color.h"
#include "engine/scene/binding.h"
#include "house/rooms/task_window.h"
#include "house/tasks/home_event.h"

namespace lark {

class ClipPlayer;
class ConversationManager;
class ItemHandler;
class PaymentManager;
class TaskUIPrefab;
class Toggle;
struct TaskReferences;
class UIManager;

/// A house's task window. It keeps a row for each task that is announced, gives the furniture its saved designs,
/// and sees a purchase through from the payment to the chosen design or the refund.
class TaskManager final : public Component, public ITaskWindow {
public:
    static void Describe(Description<TaskManager>& type);

    void ShowTaskWindow();
    void HideTaskWindow();
    /// The same without the fade: the window is hidden 0.4 s later, for its close button.
    void HideTaskWindow2();
    void ShowAllTasks();
    void ShowAllActiveTasks();
    void ShowAllCompletedTasks();
    void ShowPlayUI() override;
    void HidePlayUI();

    /// Pays for a task and opens the design popup of its item.
    void SetPopUpTask(std::string id);
    bool PayCurrentTask();
    /// Also takes a later change of design, which earns nothing.
    void CompleteTask(int design) override;
    void RefundCurrentTask() override;
    int GetActiveTasksCount() const override;

    /// Adds a row that only leads to a level.
    void CreateGenericTask();
    /// Leaves for a level.
    void PlayButton();

    /// Moves the profile's legacy task list into the task file, once in an installation's life.
    void LoadGame();
    /// Takes the task states of a profile that has just come from the cloud.
    void ReloadScene();
    /// A conversation's tasks unlock along their chain, not here.
    void ActivateTask(const TaskReferences& references);
    void SetUpTaskNumbers(int start);

    void OnCreate() override;
    void OnLateFrame() override;
    void OnFocus(bool focused) override;
    void OnQuit() override;
    void OnDestroy() override;

    Handle<UIManager> uimanager;
    /// Found when the player leaves, unless the scene names it.
    Handle<ConversationManager> conversationManager;
    Handle<Toggle> allTasksButton;
    Handle<Toggle> activeTasksButton;
    Handle<Toggle> completedTasksButton;
    /// Tints the tabs that are not in use.
    Color inactiveButtonColor = Color::White();
    /// Has the clips "TaskShow" and "TaskHide".
    Handle<ClipPlayer> animationComponent;
    Handle<TaskUIPrefab> taskPrefab;
    Handle<TaskUIPrefab> taskPrefabGeneric;
    Handle<Object> tasksContainer;
    /// The window, with a `BasicTween`.
    Handle<Object> taskManagerCanvas;

    /// At most once a frame, after tasks were announced: the badges count what is to do. The badge holder lives as
    /// long as the house, and counts once as it opens, before the tasks arrive: without this it would show no task.
    SceneEvent<> onTasksChanged;

private:
    /// The colours of a tab in each state.
    struct ColorBlock {
        Color normalColor = Color::White();
        Color highlightedColor = Color::White();
        Color pressedColor = Color::White();
        Color disabledColor = Color::White();
        float colorMultiplier = 1;
    };

    void SetupButtonsColors();
    void PaintTabs(Handle<Toggle> active) const;
    /// Saves the profile online.
    static void SaveTrigger(const OnlineSave& event);
    void TaskListener(const TaskInfo& info);
    TaskUIPrefab& CreateRow(const TaskInfo& info);
    TaskUIPrefab* FindRow(std::string_view id) const;
    Handle<ItemHandler> FindItem(std::string_view id) const;
    void SelectTab(Handle<Toggle> tab);
    void HideAllRows();
    void BeginPurchase(ItemHandler& item);
    Sequence WaitForHideAnim();
    Sequence HideAfter(float seconds);

    Handle<PaymentManager> paymentManager;
    std::map<std::string, Handle<TaskUIPrefab>, std::less<>> m_taskDictionary;
    /// The piece of furniture of each task that has one in this house.
    std::map<std::string, Handle<ItemHandler>, std::less<>> m_itemictionary;
    ColorBlock activeColorBlock;
    ColorBlock inactiveColorBlock;
    std::vector<Handle<ItemHandler>> allItemsOfScene;
    Running hiding_;
    bool rowsChanged_ = false;
};

}  // namespace lark
