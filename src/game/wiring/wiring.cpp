#include "game/wiring/wiring.h"

namespace lark {

void WirePorts() {
    WireApp();
    WireAnalytics();
    WireRooms();
}

}  // namespace lark
