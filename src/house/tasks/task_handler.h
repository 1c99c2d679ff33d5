#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/sequence/sequence.h"
#include "house/tasks/event_manager.h"
#include "house/tasks/manager.h"
#include "house/tasks/task.h"

namespace lark {

class DataHandler;
class TaskConfiguration;

/// The running tasks: those of the house that was visited last.
class TaskHandler final : public IManager {
public:
    /// The price of a task that does not exist.
    static constexpr int kNoPrice = 99999;

    /// `saves` must outlive it.
    explicit TaskHandler(DataHandler& saves) : saves_(saves) {}

    void Init() override;

    /// The list is rebuilt when the frame ends, by which time the whole scene is listening.
    void SetTasks(TaskConfiguration& configuration);
    void OnFrameEnd() { load_.Step(); }
    /// Has every task read its saved state again.
    void ReloadTrigger();
    /// Drops the tasks and the held message.
    void Clear();

    std::vector<ITask*> GetAllTask() const;
    void AddCompletion(std::string_view id);
    bool IsTaskCompleted(std::string_view id) const;
    int GetCost(std::string_view id) const;
    int GetDesignForItem(std::string_view id) const;
    void SetDesignForItem(std::string_view id, int design);
    int GetAllUnlockedTaskCount() const;
    int GetAllUnlockedTaskNotCompletedCount() const;

    // These announce the tasks that they name, in list order.

    void GetAllUnlockedTask();
    void GetAllUnlockedTaskNotCompleted();
    void GetAllUnlockedTaskOnlyCompleted();

private:
    Sequence Load();
    void BuildTasks();
    void InitializeTasks();
    /// The unlocked tasks that are furthest along the chain.
    std::vector<ITask*> FurthestTasks() const;
    bool ReleaseHeldMessage();
    ITask* Find(std::string_view id) const;
    void Announce(bool (*test)(const ITask&));

    std::vector<std::unique_ptr<ITask>> m_task;
    std::map<std::string, ISaveItem*, std::less<>> m_saveItem;
    Handle<TaskConfiguration> m_configuration;
    std::optional<Eventful::UserProgression> m_temporalProgression;

    DataHandler& saves_;
    std::optional<Eventful::EventManager::Subscription> subscription_;
    Sequence load_;
};

}  // namespace lark
