/*
 * Builds the localization keys of a house's tasks from their numbers, in one place for the rows
 * that show the phrases and for the list of keys that must exist.
 */
#include "house/tasks/task_configuration.h"

#include <fmt/core.h>

#include "engine/scene/description.h"

namespace lark {

void TaskConfiguration::Describe(Description<TaskConfiguration>& type) {
    type.Field("m_taskList", &TaskConfiguration::m_taskList);
}

std::string TaskConfiguration::NameKey(int taskNumber) {
    // Task number 7 gives "Tasks/Tasks-Names/7".
    return fmt::format("Tasks/Tasks-Names/{}", taskNumber);
}

std::string TaskConfiguration::DescriptionKey(int taskNumber) {
    return fmt::format("Tasks/Tasks-Descriptions/{}", taskNumber);
}

std::vector<std::string> TaskConfiguration::RequriedLocalizationKeys() const {
    std::vector<std::string> keys;
    for (const IndividualTask& task : m_taskList) {
        keys.push_back(NameKey(task.taskNumber));
        keys.push_back(DescriptionKey(task.taskNumber));
    }
    return keys;
}

}  // namespace lark
