/*
 * Ties the per-frame hooks and the bulk loads of the profile to two members, one for the saved
 * states and one for the running tasks. Init subscribes OnFrameEnd and sets running_, which the
 * static getter needs to reach the live data; until then it reads the task file. A bulk load saves
 * each state and flushes once, and where the running tasks must follow, their triggers are
 * reloaded after that.
 */
#include "house/tasks/task_master.h"

#include "house/tasks/event_dispatcher.h"
#include "platform/store.h"

namespace lark::Corvale::Task {

using Eventful::EventManager;
using platform::Store;

void TaskMaster::LoadMain() {
    Instance()->Init();
}

void TaskMaster::Init() {
    EventDispatcher::Instance()->Init();
    m_dataHandler.Init();
    m_taskHandler.Init();
    Engine::onFrameEnd.Add(*this, &TaskMaster::OnFrameEnd);
    running_ = *this;
}

std::vector<TaskData> TaskMaster::GetAllUnlockedTaskSave() {
    if (running_) return running_->m_dataHandler.GetAllTaskOnSaveFile();
    return DataHandler::ReadTaskFile();
}

void TaskMaster::OnLateFrame() {
    // Before a scene change, so that a message never reaches the next house.
    EventManager::Dispatch();
}

void TaskMaster::OnFrameEnd() {
    m_taskHandler.OnFrameEnd();
    EventManager::Dispatch();
    // Last, so that states saved by the tasks or by a message's listeners are there for this
    // frame's flush.
    m_dataHandler.Flush();
}

void TaskMaster::ReplaceData(std::span<const TaskData> states) {
    if (Store::Get().HasKey(kTranslationDoneKey)) return;
    ReplaceDataOnlineMenu(states);
    m_taskHandler.ReloadTrigger();
    // Set last: a run cut short before this line leaves the key absent, and the next call migrates
    // again.
    Store::Get().SetInt(kTranslationDoneKey, 1);
}

void TaskMaster::ReplaceDataOnline(std::span<const TaskData> states) {
    for (const TaskData& state : states) m_dataHandler.SaveTaskFromNumber(state);
    m_dataHandler.Flush();
    m_taskHandler.ReloadTrigger();
}

void TaskMaster::ForgetAll() {
    m_taskHandler.Clear();
    m_dataHandler.Clear();
}

void TaskMaster::ReplaceDataOnlineMenu(std::span<const TaskData> states) {
    for (const TaskData& state : states) m_dataHandler.SaveTask(state);
    m_dataHandler.Flush();
}

}  // namespace lark::Corvale::Task
