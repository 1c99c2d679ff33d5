/*
 * Runs the nine wiring functions, so that ports can be called afterwards.
 */
#include "game/wiring/wiring.h"

namespace lark {

void WirePorts() {
    WireApp();
    WireSession();
    WireAnalytics();
    WireAccount();
    WireRooms();
    WireStory();
    WireStore();
    WireTasks();
    WireLives();
}

}  // namespace lark
