#pragma once

#include "house/tasks/user_progression.h"
#include "profile/task_list.h"

namespace lark {

using Corvale::GameData::TaskData;

/// A running task. To "announce" it is to raise its `TaskInfo`.
class ITask {
public:
    virtual ~ITask() = default;

    /// Takes its saved state and begins to count progression messages.
    virtual void InitializeTask() = 0;
    virtual const std::string& GetID() const = 0;
    virtual uint64_t GetProgressionID() const = 0;
    virtual int GetNumber() const = 0;
    virtual int GetCallNeeded() const = 0;
    virtual void ReloadData() = 0;
    virtual TaskData GetData() const = 0;
    /// In stars.
    virtual int GetPrice() const = 0;
    virtual bool IsCompleted() const = 0;
    virtual bool IsUnlocked() const = 0;
    /// Announces it.
    virtual void UpdateFilters() = 0;
    virtual void AddUserProgression(const Eventful::UserProgression& message) = 0;
    virtual void AddCompletion() = 0;
    /// Takes all but the id and the number from a saved state, and announces it.
    virtual void UpdateStatus(const TaskData& saved) = 0;
    /// If it is completed, publishes the step after its own.
    virtual void CallEvent() = 0;
};

/// The design that a task remembers for its item.
class ISaveItem {
public:
    virtual int GetDesign() const = 0;
    virtual void SetDesignOnTask(int design) = 0;

protected:
    ~ISaveItem() = default;
};

}  // namespace lark
