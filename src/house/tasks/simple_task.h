/*
 * Declares the task that runs one configured record, seen as an ITask for its progress and as an
 * ISaveItem for its design.
 */
#pragma once

#include <optional>

#include "house/tasks/event_manager.h"
#include "house/tasks/item.h"
#include "house/tasks/task.h"

namespace lark {
class DataHandler;
struct IndividualTask;
}  // namespace lark

namespace lark::Corvale::Task {

class SimpleTask final : public ITask, public ISaveItem {
public:
    /// `saves` must outlive it.
    SimpleTask(const IndividualTask& record, DataHandler& saves);

    void InitializeTask() override;
    const std::string& GetID() const override { return m_data.taskid; }
    uint64_t GetProgressionID() const override { return m_id; }
    int GetNumber() const override { return m_data.taskNumber; }
    int GetCallNeeded() const override { return m_call; }
    void ReloadData() override;
    TaskData GetData() const override { return m_data; }
    int GetPrice() const override { return m_price; }
    bool IsCompleted() const override { return m_data.completed; }
    bool IsUnlocked() const override { return m_data.unlocked; }
    void UpdateFilters() override { Announce(); }
    void AddUserProgression(const Eventful::UserProgression& message) override;
    void AddCompletion() override;
    void UpdateStatus(const TaskData& saved) override;
    void CallEvent() override;

    int GetDesign() const override { return m_data.selectedDesign; }
    void SetDesignOnTask(int design) override;

private:
    void Announce() const;

    // The part that is handed to the save; the fields below come from the record and stay as they
    // are.
    TaskData m_data;
    // Several tasks may share a step, and each of them then counts its messages.
    uint64_t m_id;
    int m_call;
    int m_price;
    Item m_item;
    Sprite m_image;
    bool m_generic;

    DataHandler& saves_;
    // Empty until InitializeTask. The callback holds a plain pointer to this task; declared last,
    // the subscription is destroyed first, while the fields that the callback uses still exist.
    std::optional<Eventful::EventManager::Subscription> subscription_;
};

}  // namespace lark::Corvale::Task
