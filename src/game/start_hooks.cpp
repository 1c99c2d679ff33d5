/*
 * Starts network time, then loads the main tasks, in that order.
 */
#include "game/start_hooks.h"

#include "house/tasks/task_master.h"
#include "profile/network_time.h"

namespace lark {

void RunStartHooks() {
    NetworkTime::Start();
    TaskMaster::LoadMain();
}

}  // namespace lark
