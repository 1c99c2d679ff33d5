#pragma once

#include "core/localization_assistant.h"
#include "house/tasks/individual_task.h"

namespace lark {

/// The tasks of one house, kept in a template of their own.
class TaskConfiguration final : public Component, public ILocalized {
public:
    static void Describe(Description<TaskConfiguration>& type);

    // The keys of a task's phrases.
    static std::string NameKey(int taskNumber);
    static std::string DescriptionKey(int taskNumber);

    std::vector<std::string> RequriedLocalizationKeys() const override;

    std::vector<IndividualTask> m_taskList;
};

}  // namespace lark
