#pragma once

#include <optional>
#include <span>

#include "house/tasks/manager.h"
#include "house/tasks/task.h"

namespace lark {

class TaskHandler;

/// The saved states of the tasks of both houses. Every change is written to the task file before the call that
/// makes it returns, but for those held for `CommitWithProfile`.
class DataHandler final : public IManager {
public:
    explicit DataHandler(const TaskHandler& running) : running_(running) {}

    /// Loads the task file, and writes an empty one when there is none. The profile's copy of the states stands in
    /// for a file that is unreadable, and makes up for one that was left behind.
    void Init() override;

    /// Hands a task its saved state, which may be under an older id with the same number. If it has none, saves
    /// its own.
    void UpdateStatus(ITask& task);
    /// A state with a legacy id, a bare number, goes into the entry that has that number.
    void SaveTask(const TaskData& state);
    /// Saves a state under the id of the running task that has its number.
    void SaveTaskFromNumber(const TaskData& state);
    /// The file as stored. While a change waits for its write, the states as they will be written: the profile's
    /// copy, which `CommitWithProfile` saves before the file, must already hold that change.
    std::vector<TaskData> GetAllTaskOnSaveFile() const;
    /// The file as stored, read without a handler.
    static std::vector<TaskData> ReadTaskFile();

    /// Stars are in the profile and tasks in a file, and no one write covers both. This saves the profile, with
    /// its copy of the states and a note that the file is behind it, and then the file. Whenever the game dies,
    /// the next start finds both as they were or both as they are now.
    void CommitWithProfile();
    /// Keeps the changes from here to `CommitWithProfile` in memory, so that the file never runs ahead of the
    /// profile.
    void HoldForCommit() { isHeld_ = true; }
    /// A write that fails is tried again at the next flush.
    void Flush();
    /// Empties the file at once.
    void Clear();

private:
    using TaskList = Corvale::GameData::TaskList;

    void CatchUpWithProfile();
    void Put(std::string_view key, const TaskData& state);

    /// What the file held when it was last read or written; none when there was no file.
    std::optional<TaskList> m_currentTaskExistingData;
    const TaskHandler& running_;
    TaskList m_editableTaskList;
    bool changed_ = false;
    bool isHeld_ = false;
};

}  // namespace lark
