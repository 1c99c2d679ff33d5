/*
 * Keeps tasks as a list of keys with their data, and converts it to and from the record tree of a
 * serialised dictionary. ToRecord builds that tree on layouts made once; FromRecord walks it by
 * member name and refills a list through Set. Set searches before it adds, which keeps the keys
 * unique and the entries in the order of their first arrival. Both directions must agree on the
 * names, and ToRecord also on the order of members, because the writer matches values to a layout
 * by position.
 */
#include "profile/task_list.h"

#include <algorithm>

#include <fmt/core.h>

#include "profile/nrbf/value.h"

namespace lark::Corvale::GameData {
namespace {

using nrbf::Array;
using nrbf::Class;
using nrbf::Object;
using nrbf::Type;
using nrbf::Value;

// Players' files hold these names and this order of members, so neither may change.
constexpr const char* kTaskList = "Corvale.GameData.TaskList";
constexpr const char* kTaskData = "Corvale.GameData.TaskData";
// This and the next two are bare names; MakeLayouts adds the type arguments in brackets.
constexpr const char* kDictionary = "System.Collections.Generic.Dictionary`2";
constexpr const char* kPair = "System.Collections.Generic.KeyValuePair`2";
constexpr const char* kComparer = "System.Collections.Generic.GenericEqualityComparer`1";
constexpr const char* kLibrary = "TaskSystem, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr const char* kString =
    "System.String, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// Shared, because the writer recognises a class by the address of its layout: after the first
// pair, the others refer back to its class instead of spelling it out.
struct Layouts {
    std::shared_ptr<const Class> data, pair, comparer, emptyDictionary, dictionary, list;
};

Layouts MakeLayouts() {
    const auto share = [](Class layout) { return std::make_shared<const Class>(std::move(layout)); };
    const auto named = [](std::string name, const char* library = "") {
        return Type{Type::Kind::Class, std::move(name), library};
    };
    const Type flag{Type::Kind::Boolean};
    const Type number{Type::Kind::Int32};
    const Type text{Type::Kind::String};
    // Gives "[[System.String, mscorlib, ...],[Corvale.GameData.TaskData, TaskSystem, ...]]", each
    // argument with its library; the pair and the dictionary both carry it in their names.
    const std::string arguments = fmt::format("[[{}],[{}, {}]]", kString, kTaskData, kLibrary);

    Layouts all;
    all.data = share({.type = named(kTaskData, kLibrary),
                      .members{{"taskid", text},
                               {"taskNumber", number},
                               {"completed", flag},
                               {"unlocked", flag},
                               {"selectedDesign", number},
                               {"timesCalled", number}},
                      .isStruct = true});
    // The pair and the task data are structs, so the writer puts them straight into the array
    // instead of queueing them behind references.
    all.pair = share({named(kPair + arguments), {{"key", text}, {"value", all.data->type}}, /*isStruct=*/true});
    all.comparer = share({named(fmt::format("{}[[{}]]", kComparer, kString))});

    Class dictionary{named(kDictionary + arguments),
                     {{"Version", number}, {"Comparer", all.comparer->type}, {"HashSize", number}}};
    // Copied before the fourth member is added, so the class of an empty dictionary has no
    // KeyValuePairs at all.
    all.emptyDictionary = share(dictionary);
    dictionary.members.push_back({"KeyValuePairs", named(all.pair->type.name + "[]")});
    all.dictionary = share(dictionary);
    all.list = share({named(kTaskList, kLibrary), {{"taskList", dictionary.type}}});
    return all;
}

}  // namespace

// Null when the key is absent. The pointer leads into the list itself, so use it before the next
// Set or Remove.
TaskData* TaskList::Find(std::string_view key) {
    const auto found = std::ranges::find(taskList, key, &std::pair<std::string, TaskData>::first);
    return found == taskList.end() ? nullptr : &found->second;
}

void TaskList::Set(std::string_view key, TaskData data) {
    if (TaskData* present = Find(key)) {
        *present = std::move(data);
    } else {
        taskList.emplace_back(key, std::move(data));
    }
}

void TaskList::Remove(std::string_view key) {
    // A copy, since the key may be a view of the entry that goes.
    std::erase_if(taskList, [gone = std::string(key)](const auto& entry) { return entry.first == gone; });
}

std::span<const std::string_view> TaskList::KnownClasses() {
    static constexpr std::string_view kNames[]{kTaskList, kTaskData, kDictionary, kPair, kComparer};
    return kNames;
}

TaskList TaskList::FromRecord(const Value& root) {
    TaskList list;
    // Class names are checked for the list and for each task; the dictionary and the pairs are
    // taken by their members alone. A null dictionary throws, while one without KeyValuePairs is
    // an empty list.
    const Value* pairs = root.OfClass(kTaskList)["taskList"].Find("KeyValuePairs");
    if (!pairs) return list;
    for (const Value& pair : pairs->As<Array>().elements) {
        const Value& data = pair["value"].OfClass(kTaskData);
        // If a key occurs twice, the later data wins in the place of the first. A null taskid
        // reads as empty; any other member that is null, missing or of another type throws Error.
        list.Set(pair["key"].As<std::string>(),
                 {data["taskid"].Text(), data["taskNumber"].As<int>(), data["completed"].As<bool>(),
                  data["unlocked"].As<bool>(), data["selectedDesign"].As<int>(), data["timesCalled"].As<int>()});
    }
    return list;
}

Value TaskList::ToRecord() const {
    // Made at the first call and kept, so the later ones do not build the names and member lists
    // again.
    static const Layouts layouts = MakeLayouts();

    // Built in place: the list is written whole at every change of a task, and a copy of each entry would cost more
    // than the writing.
    Array pairs{layouts.pair->type};
    pairs.elements.reserve(taskList.size());
    for (const auto& [key, task] : taskList) {
        Object data{layouts.data, {}};
        data.members.reserve(6);
        // These follow the order of the members in the data layout. Since completed and unlocked
        // are both Boolean, swapping them would pass the writer's type checks and exchange their
        // meaning in the file.
        data.members.emplace_back(task.taskid);
        data.members.emplace_back(task.taskNumber);
        data.members.emplace_back(task.completed);
        data.members.emplace_back(task.unlocked);
        data.members.emplace_back(task.selectedDesign);
        data.members.emplace_back(task.timesCalled);
        Object pair{layouts.pair, {}};
        pair.members.reserve(2);
        pair.members.emplace_back(key);
        pair.members.emplace_back(std::move(data));
        pairs.elements.emplace_back(std::move(pair));
    }

    // The count serves as the change counter, and as the table size, which is only a reader's first guess.
    const auto count = static_cast<int32_t>(taskList.size());
    // Three tasks give 3, the comparer, 3 and then the pairs; an empty list gives 0, the comparer
    // and 0 under the layout of three members.
    Object dictionary{count > 0 ? layouts.dictionary : layouts.emptyDictionary,
                      {count, Object{layouts.comparer}, count}};
    // Goes only with the layout of four members; under the other, the writer would refuse the
    // object as not fitting its class.
    if (count > 0) dictionary.members.emplace_back(std::move(pairs));
    return Object{layouts.list, {std::move(dictionary)}};
}

}  // namespace lark::Corvale::GameData
