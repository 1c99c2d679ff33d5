#pragma once

#include <span>
#include <vector>

#include "profile/task.h"

namespace lark {

/// The profile's own list of tasks, which is older than the task file and now serves as its copy.
class SaveSystem {
public:
    /// That of the profile stored on the device, which need not be the one in use.
    static std::vector<Task> GetTasksSave();
    /// Merges records into the profile's list by number, and saves the profile.
    static void SaveTasks(std::span<const Task> records);
    /// In the profile's list; -1 when it has no such task.
    static int GetTaskIndex(int number);
};

}  // namespace lark
