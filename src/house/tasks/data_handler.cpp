#include "house/tasks/data_handler.h"

#include <algorithm>

#include "engine/scene/value_text.h"
#include "house/tasks/legacy_states.h"
#include "platform/store.h"
#include "profile/current_user.h"
#include "profile/save_data.h"
#include "profile/user_utils.h"

namespace lark {
namespace {

using Corvale::SaveSystem::SaveData;
using platform::Store;

constexpr std::string_view kFileIsBehindKey = "TaskFileBehindProfile";

bool IsLegacyId(std::string_view id) {
    int number = 0;
    return ParseValue(id, number);
}

/// The entry that has this number under some other key, or null.
auto* FindNamesake(Corvale::GameData::TaskList& list, std::string_view key, int number) {
    const auto entry = std::ranges::find_if(list.taskList, [&](const auto& other) {
        return number != TaskData::kNoNumber && other.second.taskNumber == number && other.first != key;
    });
    return entry == list.taskList.end() ? nullptr : &*entry;
}

TaskData WithProgressOf(TaskData state, const TaskData& progress) {
    state.completed = progress.completed;
    state.unlocked = progress.unlocked;
    state.selectedDesign = progress.selectedDesign;
    return state;
}

}  // namespace

void DataHandler::Init() {
    m_currentTaskExistingData = SaveData::Load<TaskList>(TaskList::kSaveKey);
    m_editableTaskList = m_currentTaskExistingData.value_or(TaskList{});
    if (!m_currentTaskExistingData || Store::Get().HasKey(kFileIsBehindKey)) CatchUpWithProfile();
}

void DataHandler::CatchUpWithProfile() {
    // This runs before any scene, and so before the task save service, which would read the same.
    for (const TaskData& state : StatesOf(UserUtils::ReadProfileFromDevice()->tasks)) SaveTask(state);
    changed_ = true;
    Flush();
}

void DataHandler::UpdateStatus(ITask& task) {
    AdoptOlderEntry(task.GetID(), task.GetNumber());
    if (const TaskData* saved = m_editableTaskList.Find(task.GetID())) {
        task.UpdateStatus(TaskData(*saved));  // A copy, since whoever hears of it may save.
    } else {
        SaveTask(task.GetData());
    }
}

void DataHandler::AdoptOlderEntry(const std::string& id, int number) {
    const auto* older = FindNamesake(m_editableTaskList, id, number);
    if (!older) return;
    const auto [key, state] = *older;
    m_editableTaskList.Remove(key);
    if (!m_editableTaskList.Find(id)) Put(id, state);
}

void DataHandler::SaveTask(const TaskData& state) {
    const auto* namesake = FindNamesake(m_editableTaskList, state.taskid, state.taskNumber);
    if (namesake && IsLegacyId(state.taskid)) {
        Put(namesake->first, WithProgressOf(namesake->second, state));
    } else if (namesake && !m_editableTaskList.Find(state.taskid)) {
        AdoptOlderEntry(state.taskid, state.taskNumber);
    } else {
        Put(state.taskid, state);
    }
}

void DataHandler::SaveTaskFromNumber(const TaskData& state, std::span<ITask* const> running) {
    if (m_editableTaskList.taskList.empty() && state.taskNumber != TaskData::kNoNumber) Put(state.taskid, state);

    const auto task = std::ranges::find(running, state.taskNumber, &ITask::GetNumber);
    if (task != running.end()) Put((*task)->GetID(), WithProgressOf((*task)->GetData(), state));
}

void DataHandler::Put(std::string_view key, const TaskData& state) {
    const TaskData* old = m_editableTaskList.Find(key);
    if (old && *old == state) return;
    m_editableTaskList.Set(key, state);
    changed_ = true;
}

std::vector<TaskData> DataHandler::GetAllTaskOnSaveFile() const {
    std::vector<TaskData> states;
    for (const auto& [key, state] : m_editableTaskList.taskList) states.push_back(state);
    return states;
}

void DataHandler::CommitWithProfile() {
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
