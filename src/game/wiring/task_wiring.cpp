#include "app/c_utils.h"
#include "app/ports.h"
#include "core/locator.h"
#include "engine/scene/scenes.h"
#include "game/wiring/wiring.h"
#include "house/rooms/task_window.h"
#include "house/tasks/event_dispatcher.h"
#include "house/tasks/save_system.h"
#include "house/tasks/task_master.h"
#include "profile/ports.h"

namespace lark {
namespace {

void ForgetTasks() {
    TaskMaster::Instance()->ForgetAll();
    // A house's furniture and rooms only go back to their worn state by being built anew.
    if (Scenes::Find<ITaskWindow>()) CUtils::ReloadScene();
}

}  // namespace

void WireTasks() {
    profile_ports::forgetTasks.Connect(ForgetTasks);
    profile_ports::beginningTasks.Connect([] {
        const auto* service = Locator::Get<SaveSystem>();
        return service ? service->CreateBeginningTasksList() : std::vector<Task>{};
    });
    profile_ports::taskStates.Connect(TaskMaster::GetAllUnlockedTaskSave);
    app_ports::raiseOnlineSave.Connect([] { EventDispatcher::Instance()->RaiseEvent(OnlineSave()); });
}

}  // namespace lark
