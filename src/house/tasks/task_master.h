#pragma once

#include "core/singleton.h"
#include "house/tasks/data_handler.h"
#include "house/tasks/task_handler.h"

namespace lark::Corvale::Task {

/// The way in to the task system. It lives for the whole run.
class TaskMaster final : public Core::Singleton<TaskMaster>, public IManager {
public:
    /// Stored once the profile's legacy task list has been moved into the task file.
    static constexpr std::string_view kTranslationDoneKey = "TranslationDone";

    /// The start hook.
    static void LoadMain();
    void Init() override;

    /// Every saved state of both houses, locked or not. It answers while the game quits too, so that the last
    /// save of the profile keeps its copy of them.
    static std::vector<TaskData> GetAllUnlockedTaskSave();

    void SetConfiguration(TaskConfiguration& configuration) { m_taskHandler.SetTasks(configuration); }
    std::vector<ITask*> GetAllTaskSaveHandler() const { return m_taskHandler.GetAllTask(); }

    bool IsCompleted(std::string_view id) const { return m_taskHandler.IsTaskCompleted(id); }
    void AddCompletion(std::string_view id) { m_taskHandler.AddCompletion(id); }
    int GetCost(std::string_view id) const { return m_taskHandler.GetCost(id); }
    int GetDesignItem(std::string_view id) const { return m_taskHandler.GetDesignForItem(id); }
    void SetDesignItem(std::string_view id, int design) { m_taskHandler.SetDesignForItem(id, design); }
    int GetUnlockedTaskCount() const { return m_taskHandler.GetAllUnlockedTaskCount(); }
    int GetUnlockedTaskNotCompletedCount() const { return m_taskHandler.GetAllUnlockedTaskNotCompletedCount(); }

    // These three announce the unlocked tasks: all, the open ones, the done ones.

    void GetAllUnlockedTask() { m_taskHandler.GetAllUnlockedTask(); }
    void GetAllNotCompletedTask() { m_taskHandler.GetAllUnlockedTaskNotCompleted(); }
    void GetAllCompletedTask() { m_taskHandler.GetAllUnlockedTaskOnlyCompleted(); }

    void GetUpdate(ITask& task) { m_dataHandler.UpdateStatus(task); }
    void SaveData(const TaskData& state) { m_dataHandler.SaveTask(state); }
    /// Saves the tasks and the profile as one: what changed since `HoldForCommit`, and the profile.
    void HoldForCommit() { m_dataHandler.HoldForCommit(); }
    void CommitWithProfile() { m_dataHandler.CommitWithProfile(); }

    /// The one-time migration.
    void ReplaceData(std::span<const TaskData> states);
    /// States from the cloud, matched by number with the running tasks, which are then reloaded.
    void ReplaceDataOnline(std::span<const TaskData> states);
    /// States from the cloud; the running tasks are not told.
    void ReplaceDataOnlineMenu(std::span<const TaskData> states);
    /// Empties the task file, and stops the running tasks until a house is loaded.
    void ForgetAll();

    void OnLateFrame() override;
    void OnPause(bool) override { m_dataHandler.Flush(); }
    void OnDestroy() override { m_dataHandler.Flush(); }

private:
    void OnFrameEnd();

    /// Unlike `Instance`, it holds until the object is really gone.
    static inline Handle<TaskMaster> running_;

    DataHandler m_dataHandler{m_taskHandler};
    TaskHandler m_taskHandler{m_dataHandler};
};

}  // namespace lark::Corvale::Task

namespace lark {
using Corvale::Task::TaskMaster;
}
