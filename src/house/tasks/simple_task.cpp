/*
 * Keeps one task's progress and moves it on when a progression message, a completion, a design
 * choice or a saved state arrives. Progress is saved before it is announced, while a chosen design
 * is saved without an announcement. Completing a task publishes the step after its own, which is
 * how one task opens the next.
 */
#include "house/tasks/simple_task.h"

#include "house/tasks/data_handler.h"
#include "house/tasks/event_dispatcher.h"
#include "house/tasks/individual_task.h"

namespace lark::Corvale::Task {

using Eventful::EventManager;
using Eventful::UserProgression;

SimpleTask::SimpleTask(const IndividualTask& record, DataHandler& saves)
    : m_data{.taskid = record.TaskId(), .taskNumber = record.taskNumber, .selectedDesign = TaskData::kNoDesign},
      m_id(record.UserProgression.ID),
      m_call(record.UserProgression.Calls),
      m_price(record.starsPrice),
      m_item(record.itemInformation),
      m_image(record.Picture()),
      m_generic(record.isGeneric),
      saves_(saves) {}

void SimpleTask::InitializeTask() {
    ReloadData();
    // Comes after the reload, so that messages add to the saved count instead of being overwritten
    // by it.
    subscription_.emplace(std::bind_front(&SimpleTask::AddUserProgression, this));
}

void SimpleTask::ReloadData() {
    saves_.UpdateStatus(*this);
}

void SimpleTask::UpdateStatus(const TaskData& saved) {
    m_data.completed = saved.completed;
    m_data.unlocked = saved.unlocked;
    m_data.timesCalled = saved.timesCalled;
    m_data.selectedDesign = saved.selectedDesign;
    Announce();
}

void SimpleTask::AddUserProgression(const UserProgression& message) {
    if (message.ID != m_id) return;
    // Each message counts as one, whatever its Calls holds: with m_call at 3, the third one opens
    // the task, and later ones only raise the count.
    if (++m_data.timesCalled >= m_call) m_data.unlocked = true;
    saves_.SaveTask(m_data);
    Announce();
}

void SimpleTask::AddCompletion() {
    m_data.completed = m_data.unlocked = true;
    saves_.SaveTask(m_data);
    Announce();
    CallEvent();
}

void SimpleTask::CallEvent() {
    // With m_id 4 this publishes step 5, for the tasks that wait on that id.
    if (m_data.completed) EventManager::UserProg().OnNext({.ID = m_id + 1, .Calls = 1});
}

void SimpleTask::SetDesignOnTask(int design) {
    m_data.selectedDesign = design;
    saves_.SaveTask(m_data);
}

void SimpleTask::Announce() const {
    EventDispatcher::Instance()->RaiseEvent(TaskInfo(m_data, m_item, m_price, m_image, m_generic));
}

}  // namespace lark::Corvale::Task
