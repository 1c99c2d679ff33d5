#pragma once

#include "house/tasks/task_configuration.h"
#include "house/tasks/task_master.h"

namespace lark::Corvale::GamePlay {

/// Makes its scene's tasks the running ones.
class TaskConfigurator final : public Component {
public:
    static void Describe(Description<TaskConfigurator>& type) {
        type.Field("taskLevelConfiguration", &TaskConfigurator::taskLevelConfiguration)
            .Field("m_levelIndentifier", &TaskConfigurator::m_levelIndentifier);
    }

    void OnCreate() override { TaskMaster::Instance()->SetConfiguration(*taskLevelConfiguration); }

    Handle<TaskConfiguration> taskLevelConfiguration;
    /// The name of the scene it was placed in; `larkhollow-tool check` finds one that was copied to another.
    std::string m_levelIndentifier;
};

}  // namespace lark::Corvale::GamePlay
