/*
 * Registers the task components for scene files; SaveSystem among them is the service from which
 * WireTasks gets the beginning tasks.
 */
#include "game/types/types.h"
#include "house/tasks/payment_manager.h"
#include "house/tasks/save_system.h"
#include "house/tasks/task_configurator.h"
#include "house/tasks/task_manager.h"
#include "house/tasks/task_reward_elements.h"
#include "house/tasks/task_ui_prefab.h"
#include "house/tasks/tasks_notification.h"

namespace lark {

void RegisterTaskTypes() {
    // TaskConfigurator is spelled in full because no using directive opens Corvale::GamePlay here.
    RegisterTypes<PaymentManager, SaveSystem, TaskConfiguration, Corvale::GamePlay::TaskConfigurator, TaskManager,
                  TaskRewardElements, TaskUIPrefab, TasksNotification>();
}

}  // namespace lark
