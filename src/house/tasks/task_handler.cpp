/*
 * Owns the running tasks of a house and answers questions about them by id. Setting a
 * configuration starts a load that builds the tasks, gives them their saved state and then sets
 * the chain going: with step 0, with a message held back earlier, or by replaying the furthest
 * steps. After that the tasks advance by themselves through progression messages, and the handler
 * only forwards calls or has tasks announced again.
 */
#include "house/tasks/task_handler.h"

#include <algorithm>

#include "core/collections.h"
#include "house/tasks/simple_task.h"
#include "house/tasks/task_configuration.h"
#include "platform/log.h"

namespace lark {
namespace {

using Eventful::EventManager;
using Eventful::UserProgression;

bool IsUnlocked(const ITask& task) {
    return task.IsUnlocked();
}

bool IsOpen(const ITask& task) {
    return task.IsUnlocked() && !task.IsCompleted();
}

bool IsDone(const ITask& task) {
    return task.IsUnlocked() && task.IsCompleted();
}

}  // namespace

void TaskHandler::Init() {
    // Holds a single message: a later one that is to be held back replaces it.
    subscription_.emplace([&held = m_temporalProgression](const UserProgression& message) {
        if (message.HouseID == UserProgression::kHoldBack) held = message;
    });
}

void TaskHandler::SetTasks(TaskConfiguration& configuration) {
    m_configuration = configuration;
    load_ = Load();  // This ends the last house's replay, whose steps would open this house's tasks.
}

Sequence TaskHandler::Load() {
    BuildTasks();
    InitializeTasks();

    const std::vector<ITask*> furthest = FurthestTasks();
    if (furthest.empty()) {
        // Nothing is unlocked yet, so step 0 starts the chain for the tasks whose progression id
        // is 0.
        EventManager::UserProg().OnNext({.ID = 0, .Calls = 1});
    } else if (!ReleaseHeldMessage()) {
        // Replaying the last step opens whatever follows it, even if the game ended before that could happen.
        for (ITask* task : furthest) {
            task->CallEvent();
            co_await NextFrame();
        }
    }
}

void TaskHandler::BuildTasks() {
    // Cleared ahead of m_task, because it holds plain pointers to the tasks that m_task owns.
    m_saveItem.clear();
    m_task.clear();
    for (const IndividualTask& record : m_configuration->m_taskList) {
        auto task = std::make_unique<Corvale::Task::SimpleTask>(record, saves_);
        // On a repeated id the new task is destroyed on return, before it was initialized; those
        // built earlier stay and run.
        if (!m_saveItem.emplace(task->GetID(), task.get()).second) {
            Log::Fault("The task id \"{}\" is used twice: the tasks from there on are left out", task->GetID());
            return;
        }
        m_task.push_back(std::move(task));
    }
}

void TaskHandler::InitializeTasks() {
    std::vector<ITask*> tasks = GetAllTask();
    // Initializing a task announces it, so listeners first hear of the latest steps: ids 1, 3, 5
    // arrive as 5, 3, 1. Tasks of the same step keep their list order, and m_task itself is not
    // reordered.
    std::ranges::stable_sort(tasks, std::greater{}, &ITask::GetProgressionID);
    for (ITask* task : tasks) task->InitializeTask();
}

std::vector<ITask*> TaskHandler::FurthestTasks() const {
    std::vector<ITask*> tasks = GetAllTask();
    std::erase_if(tasks, std::not_fn(&ITask::IsUnlocked));
    // The maximum of an empty range is undefined, so this return has to come first.
    if (tasks.empty()) return tasks;

    const uint64_t furthest = std::ranges::max(tasks, {}, &ITask::GetProgressionID)->GetProgressionID();
    // Keeps ties: unlocked steps 2, 4 and 4 leave both tasks of step 4, completed or not.
    std::erase_if(tasks, [&](const ITask* task) { return task->GetProgressionID() != furthest; });
    return tasks;
}

bool TaskHandler::ReleaseHeldMessage() {
    // Emptied before publishing, so that a message is released only once.
    auto held = std::exchange(m_temporalProgression, std::nullopt);
    if (!held) return false;
    held->HouseID = UserProgression::kDeliverNow;
    EventManager::UserProg().OnNext(*held);
    return true;
}

void TaskHandler::ReloadTrigger() {
    // The reload comes first, or the saved state would overwrite what the held message adds.
    for (const auto& task : m_task) task->ReloadData();
    ReleaseHeldMessage();
}

void TaskHandler::Clear() {
    // Ended before the tasks go, since a load waiting between two frames still holds pointers to
    // them.
    load_ = {};
    m_saveItem.clear();
    m_task.clear();
    m_temporalProgression.reset();
}

std::vector<ITask*> TaskHandler::GetAllTask() const {
    std::vector<ITask*> tasks;
    for (const auto& task : m_task) tasks.push_back(task.get());
    return tasks;
}

ITask* TaskHandler::Find(std::string_view id) const {
    const auto task = std::ranges::find(m_task, id, &ITask::GetID);
    return task == m_task.end() ? nullptr : task->get();
}

void TaskHandler::AddCompletion(std::string_view id) {
    if (ITask* task = Find(id)) task->AddCompletion();
}

bool TaskHandler::IsTaskCompleted(std::string_view id) const {
    const ITask* task = Find(id);
    return task && task->IsCompleted();
}

int TaskHandler::GetCost(std::string_view id) const {
    const ITask* task = Find(id);
    // An unknown id gets a high price and not 0, so that it does not pass for a free task.
    return task ? task->GetPrice() : kNoPrice;
}

int TaskHandler::GetDesignForItem(std::string_view id) const {
    const auto item = m_saveItem.find(id);
    return item == m_saveItem.end() ? TaskData::kNoDesign : item->second->GetDesign();
}

void TaskHandler::SetDesignForItem(std::string_view id, int design) {
    if (const auto item = m_saveItem.find(id); item != m_saveItem.end()) item->second->SetDesignOnTask(design);
}

int TaskHandler::GetAllUnlockedTaskCount() const {
    return Utils::Count(m_task, &ITask::IsUnlocked);
}

int TaskHandler::GetAllUnlockedTaskNotCompletedCount() const {
    return Utils::Count(m_task, [](const auto& task) { return IsOpen(*task); });
}

void TaskHandler::Announce(bool (*test)(const ITask&)) {
    for (const auto& task : m_task) {
        // Raises the task's present state again without changing or saving it.
        if (test(*task)) task->UpdateFilters();
    }
}

void TaskHandler::GetAllUnlockedTask() {
    Announce(IsUnlocked);
}

void TaskHandler::GetAllUnlockedTaskNotCompleted() {
    Announce(IsOpen);
}

void TaskHandler::GetAllUnlockedTaskOnlyCompleted() {
    Announce(IsDone);
}

}  // namespace lark
