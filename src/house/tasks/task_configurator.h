#pragma once

#include "house/tasks/task_configuration.h"
#include "house/tasks/task_master.h"

namespace lark::Corvale::GamePlay {

/// Makes its scene's tasks the running ones.
class TaskConfigurator final : public Component {
public:
    static void Describe(Description<TaskConfigurator>& type) {
        type.Field("taskLevelConfiguration", &TaskConfigurator::taskLevelConfiguration);
    }

    void OnCreate() override { TaskMaster::Instance()->SetConfiguration(*taskLevelConfiguration); }

    Handle<TaskConfiguration> taskLevelConfiguration;
};

}  // namespace lark::Corvale::GamePlay
