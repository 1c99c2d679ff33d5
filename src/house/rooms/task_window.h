#pragma once

#include <string>

namespace lark {

/// What the rooms ask of the component that sells their designs.
class ITaskWindow {
public:
    virtual ~ITaskWindow() = default;

    virtual void CompleteTask(int design) = 0;
    /// Gives nothing for a task that is completed.
    virtual void RefundCurrentTask() = 0;
    virtual void ShowPlayUI() = 0;
    virtual int GetActiveTasksCount() const = 0;

    /// The id of the task that the two calls above act on.
    std::string currentTaskIndex;
};

}  // namespace lark
