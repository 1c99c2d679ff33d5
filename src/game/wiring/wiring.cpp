#include "game/wiring/wiring.h"

namespace lark {

void WirePorts() {
    WireApp();
    WireAnalytics();
    WireRooms();
    WireTasks();
    WireLives();
}

}  // namespace lark
