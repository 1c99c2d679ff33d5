/*
 * Connects the task system to the profile's and the app's ports.
 */
#include "app/ports.h"
#include "core/locator.h"
#include "game/wiring/wiring.h"
#include "house/tasks/event_dispatcher.h"
#include "house/tasks/save_system.h"
#include "house/tasks/task_master.h"
#include "profile/ports.h"

namespace lark {

void WireTasks() {
    // Without a SaveSystem the list is empty, which a caller cannot tell from a service that has
    // no beginning tasks.
    profile_ports::beginningTasks.Connect([] {
        const auto* service = Locator::Get<SaveSystem>();
        return service ? service->CreateBeginningTasksList() : std::vector<Task>{};
    });
    profile_ports::taskStates.Connect(TaskMaster::GetAllUnlockedTaskSave);
    app_ports::raiseOnlineSave.Connect([] { EventDispatcher::Instance()->RaiseEvent(OnlineSave()); });
}

}  // namespace lark
