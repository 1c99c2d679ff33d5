#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lark::nrbf {
class Value;
}

namespace lark::Corvale::GameData {

/// The saved state of one task. The all-zero value stands for none.
struct TaskData {
    static constexpr int kNoNumber = 99999;
    static constexpr int kNoDesign = -1;

    bool operator==(const TaskData&) const = default;

    std::string taskid;
    int taskNumber = 0;
    bool completed = false;
    bool unlocked = false;
    int selectedDesign = 0;
    int timesCalled = 0;  ///< Progression messages counted for the task.
};

/// The content of the task file.
struct TaskList {
    /// Its key with `SaveData`.
    static constexpr std::string_view kSaveKey = "TaskData";

    bool operator==(const TaskList&) const = default;

    TaskData* Find(std::string_view key);
    /// A new key goes last.
    void Set(std::string_view key, TaskData data);
    void Remove(std::string_view key);

    static std::span<const std::string_view> KnownClasses();
    static TaskList FromRecord(const nrbf::Value& root);
    nrbf::Value ToRecord() const;

    /// By task id, in the order of insertion. After a move between ids, a key may differ from the `taskid` under it.
    std::vector<std::pair<std::string, TaskData>> taskList;
};

}  // namespace lark::Corvale::GameData
