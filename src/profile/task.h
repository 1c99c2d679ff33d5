#pragma once

#include <string>

namespace lark {

/// The state of a house task as the profile carries it, to the cloud and back. The game plays from the task file.
struct Task {
    bool operator==(const Task&) const = default;

    int taskNumber = 0;
    bool Active = false;  ///< Unlocked.
    bool Completed = false;
    int currentSelectedDesign = 0;
    std::string taskid = std::to_string(taskNumber);
};

}  // namespace lark
