/*
 * Declares the structs that the oldest save is read into; `FromRecord` fills them from an already
 * decoded tree of values.
 */
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lark::nrbf {
class Value;
}

namespace lark {

// The save stores these as numbers that are cast to this enum, so the order is part of the file
// format: a stored 2 is `Clean`.
enum class TaskType { ReplaceElementByType, ReplaceElementByID, Clean, Rebuild };

struct TaskBasic {
    TaskType taskType = TaskType::ReplaceElementByType;
    int elementType = 0;  ///< The house's `TypeOfElement`.
    std::string id;
    bool complete = false;
};

struct TasksSave {
    std::string itemID;
    int taskNumber = 0;
    int currentSelectedDesign = 0;
    bool Active = false;
    bool Completed = false;
    std::vector<TaskBasic> task;
};

/// The oldest save file, which is only ever read: `SaveData::LoadFromFile<Save>(Save::kFileName)`.
struct Save {
    static constexpr std::string_view kFileName = "gamesave.save";

    static std::span<const std::string_view> KnownClasses();
    static Save FromRecord(const nrbf::Value& root);

    std::vector<TasksSave> savedAllTasks;
};

}  // namespace lark
