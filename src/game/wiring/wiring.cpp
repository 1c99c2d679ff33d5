#include "game/wiring/wiring.h"

namespace lark {

void WirePorts() {
    WireApp();
    WireSession();
    WireAnalytics();
    WireRooms();
    WireStory();
    WireTasks();
    WireLives();
}

}  // namespace lark
