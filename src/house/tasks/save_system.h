#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"
#include "profile/task.h"

namespace lark {

/// The service that keeps the profile's own list of tasks, which is older than the task file and now serves as its
/// copy. It is listed in `Locator` while it is enabled, and every scene has one ahead of the profile keeper, since
/// each new profile asks it for its first list.
class SaveSystem final : public Component {
public:
    /// The list that a new profile starts with, which is empty.
    std::vector<Task> CreateBeginningTasksList() const;
    /// That of the profile stored on the device, which need not be the one in use.
    std::vector<Task> GetTasksSave() const;
    /// Merges records into the profile's list by number, and saves the profile.
    void SaveTasks(std::span<const Task> records) const;
    /// In the profile's list; -1 when it has no such task.
    int GetTaskIndex(int number) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace lark
