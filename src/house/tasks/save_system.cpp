/*
 * Reads and merges the profile's task records, matched by task number. Reading takes the profile
 * stored on the device, while merging changes the current user and then saves it.
 */
#include "house/tasks/save_system.h"

#include <algorithm>

#include "core/locator.h"
#include "profile/current_user.h"
#include "profile/user_utils.h"

namespace lark {

std::vector<Task> SaveSystem::CreateBeginningTasksList() const {
    return {};
}

std::vector<Task> SaveSystem::GetTasksSave() const {
    return UserUtils::ReadProfileFromDevice()->tasks;
}

void SaveSystem::SaveTasks(std::span<const Task> records) const {
    CurrentUser& user = CurrentUser::main();
    for (const Task& record : records) {
        const int index = GetTaskIndex(record.taskNumber);
        // A new number copies the whole record, while a known one takes just the three fields
        // below and keeps the rest. The reference must not outlive this pass, since a later
        // emplace_back may move the list.
        Task& task = index < 0 ? user.tasks.emplace_back(record) : user.tasks[static_cast<size_t>(index)];
        task.currentSelectedDesign = record.currentSelectedDesign;
        task.Active = record.Active;
        task.Completed = record.Completed;
    }
    user.Save();
}

int SaveSystem::GetTaskIndex(int number) const {
    // Without a current user every number counts as absent.
    if (!CurrentUser::HasMain()) return -1;
    const std::vector<Task>& tasks = CurrentUser::main().tasks;
    const auto task = std::ranges::find(tasks, number, &Task::taskNumber);
    return task == tasks.end() ? -1 : static_cast<int>(task - tasks.begin());
}

void SaveSystem::OnEnable() {
    Locator::Add(*this);
}

void SaveSystem::OnDisable() {
    Locator::Remove(*this);
}

}  // namespace lark
