#include "house/tasks/data_handler.h"

#include <algorithm>

#include "engine/scene/value_text.h"
#include "house/tasks/legacy_states.h"
#include "house/tasks/task_handler.h"
#include "platform/files.h"
#include "platform/store.h"
#include "profile/current_user.h"
#include "profile/save_data.h"
#include "profile/user_utils.h"

namespace lark {
namespace {

using Corvale::SaveSystem::SaveData;
using platform::Files;
using platform::Store;

constexpr std::string_view kFileIsBehindKey = "TaskFileBehindProfile";

bool IsLegacyId(std::string_view id) {
    int number = 0;
    return ParseValue(id, number);
}

/// The first entry whose state has this number and another id inside, whatever its key.
std::optional<TaskData> FindNamesake(const Corvale::GameData::TaskList& list, std::string_view id, int number) {
    if (number == TaskData::kNoNumber) return std::nullopt;
    const auto entry = std::ranges::find_if(list.taskList, [&](const auto& other) {
        return other.second.taskNumber == number && other.second.taskid != id;
    });
    if (entry == list.taskList.end()) return std::nullopt;
    return entry->second;
}

TaskData WithProgressOf(TaskData state, const TaskData& progress) {
    state.completed = progress.completed;
    state.unlocked = progress.unlocked;
    state.selectedDesign = progress.selectedDesign;
    return state;
}

/// The entry that has this number under some other key, or null.
const std::pair<std::string, TaskData>* FindEntryOfNumber(const Corvale::GameData::TaskList& list, std::string_view key,
                                                          int number) {
    const auto entry = std::ranges::find_if(list.taskList, [&](const auto& other) {
        return number != TaskData::kNoNumber && other.second.taskNumber == number && other.first != key;
    });
    return entry == list.taskList.end() ? nullptr : &*entry;
}

std::vector<TaskData> ValuesOf(const Corvale::GameData::TaskList& list) {
    std::vector<TaskData> states;
    for (const auto& [key, state] : list.taskList) states.push_back(state);
    return states;
}

}  // namespace

void DataHandler::Init() {
    const bool fileExists = Files::Get().Exists(SaveData::FileName(TaskList::kSaveKey));
    m_currentTaskExistingData = SaveData::Load<TaskList>(TaskList::kSaveKey);
    m_editableTaskList = m_currentTaskExistingData.value_or(TaskList{});
    if (fileExists && !m_currentTaskExistingData) {
        // A damaged file would take every completion with it, while the profile still has them.
        CatchUpWithProfile();
    } else if (Store::Get().HasKey(kFileIsBehindKey)) {
        CatchUpWithProfile();
    } else if (!m_currentTaskExistingData) {
        // A new player starts with an empty file.
        changed_ = true;
        Flush();
    }
}

void DataHandler::CatchUpWithProfile() {
    // This runs before any scene, and so before the task save service, which would read the same.
    for (const TaskData& state : StatesOf(UserUtils::ReadProfileFromDevice()->tasks)) SaveTask(state);
    changed_ = true;
    Flush();
}

void DataHandler::UpdateStatus(ITask& task) {
    const std::string id = task.GetID();
    if (const auto older = FindNamesake(m_editableTaskList, id, task.GetNumber())) {
        if (const TaskData* found = m_editableTaskList.Find(older->taskid)) {
            const TaskData state = *found;
            // When the task has an entry of its own, the older one is only dropped by the next write.
            m_editableTaskList.Remove(state.taskid);
            if (!m_editableTaskList.Find(id)) Put(id, state);
        }
    }
    if (const TaskData* saved = m_editableTaskList.Find(id)) {
        task.UpdateStatus(TaskData(*saved));  // A copy, since whoever hears of it may save.
    } else {
        SaveTask(task.GetData());
    }
}

void DataHandler::SaveTask(const TaskData& state) {
    // Other entries of the number are found by key: a moved entry keeps its older id inside until it is next
    // saved, and by that id a legacy state would pass it by, make an entry of its own, and be dropped with it by the
    // next visit.
    const auto* namesake = FindEntryOfNumber(m_editableTaskList, state.taskid, state.taskNumber);
    if (namesake && IsLegacyId(state.taskid)) {
        Put(namesake->first, WithProgressOf(namesake->second, state));
    } else if (namesake && !m_editableTaskList.Find(state.taskid)) {
        // The older id's state moves to this one.
        const auto [key, older] = *namesake;
        m_editableTaskList.Remove(key);
        Put(state.taskid, older);
    } else {
        // With entries under both ids, this one is written: the older goes at the next visit, and with it any
        // change that is not here.
        Put(state.taskid, state);
    }
}

void DataHandler::SaveTaskFromNumber(const TaskData& state) {
    if (GetAllTaskOnSaveFile().empty() && state.taskNumber != TaskData::kNoNumber) Put(state.taskid, state);

    const std::vector<ITask*> running = running_.GetAllTask();
    const auto task = std::ranges::find(running, state.taskNumber, &ITask::GetNumber);
    if (task != running.end()) Put((*task)->GetID(), WithProgressOf((*task)->GetData(), state));
}

void DataHandler::Put(std::string_view key, const TaskData& state) {
    const TaskData* old = m_editableTaskList.Find(key);
    if (old && *old == state) return;
    m_editableTaskList.Set(key, state);
    changed_ = true;
    if (!isHeld_) Flush();
}

std::vector<TaskData> DataHandler::GetAllTaskOnSaveFile() const {
    return changed_ ? ValuesOf(m_editableTaskList) : ReadTaskFile();
}

std::vector<TaskData> DataHandler::ReadTaskFile() {
    return ValuesOf(SaveData::Load<TaskList>(TaskList::kSaveKey).value_or(TaskList{}));
}

void DataHandler::CommitWithProfile() {
    isHeld_ = false;
    Store::Get().SetInt(kFileIsBehindKey, 1);
    CurrentUser::main().Save();
    changed_ = true;
    Flush();
}

void DataHandler::Clear() {
    m_editableTaskList = {};
    changed_ = true;
    Flush();
}

void DataHandler::Flush() {
    if (!changed_) return;

    Store& store = Store::Get();
    const bool followsProfile = store.HasKey(kFileIsBehindKey);
    if (followsProfile) {
        // The file must never show a task whose payment could still be lost.
        if (!store.Flush()) return;
        store.Sync();
    }
    if (!SaveData::Save(m_editableTaskList, TaskList::kSaveKey)) return;
    changed_ = false;
    m_currentTaskExistingData = m_editableTaskList;
    if (followsProfile) {
        store.DeleteKey(kFileIsBehindKey);
        store.Flush();
    }
}

}  // namespace lark
