#include "game/wiring/wiring.h"

namespace lark {

void WirePorts() {
    WireApp();
    WireSession();
    WireAnalytics();
    WireRooms();
    WireTasks();
    WireLives();
}

}  // namespace lark
