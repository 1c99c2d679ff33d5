/*
 * Converts the record tree of the oldest save into plain structs. `FromRecord` finds the list of
 * tasks under the root, checks its size and passes each record to `ReadEntry`, which copies the
 * fields by their stored names.
 */
#include "profile/legacy_save.h"

#include "profile/nrbf/value.h"

namespace lark {
namespace {

using nrbf::Array;
using nrbf::Value;

int EnumValue(const Value& boxed) {
    // An enum is stored as an object whose single number sits under this name.
    return boxed["value__"].As<int>();
}

TasksSave ReadEntry(const Value& record) {
    TasksSave entry{record["itemID"].Text(), record["taskNumber"].As<int>(), record["currentSelectedDesign"].As<int>(),
                    record["Active"].As<bool>(), record["Completed"].As<bool>()};
    // An entry whose `task` is null is valid and keeps an empty list of steps.
    if (record["task"].Is<std::monostate>()) return entry;
    for (const Value& step : record["task"].As<Array>().elements) {
        entry.task.push_back({static_cast<TaskType>(EnumValue(step["taskType"])), EnumValue(step["elementType"]),
                              step["id"].Text(), step["complete"].As<bool>()});
    }
    return entry;
}

}  // namespace

std::span<const std::string_view> Save::KnownClasses() {
    // Static, because the returned span points into it.
    static constexpr std::string_view kNames[]{"Save",     "TasksSave",     "TaskBasic",
                                               "TaskType", "TypeOfElement", "System.Collections.Generic.List`1"};
    return kNames;
}

Save Save::FromRecord(const Value& root) {
    const Value& list = root.OfClass("Save")["savedAllTasks"];
    // A list stores its spare capacity too.
    const std::span items = list["_items"].As<Array>().elements;
    const auto size = static_cast<size_t>(list["_size"].As<int>());
    // This also catches a negative size, which the cast has made huge. With 3 used of 4 stored
    // slots, only the first 3 are read.
    if (size > items.size()) throw nrbf::Error("A list is longer than its array");

    Save save;
    for (const Value& item : items.first(size)) save.savedAllTasks.push_back(ReadEntry(item.OfClass("TasksSave")));
    return save;
}

}  // namespace lark
