#include "game/wiring/wiring.h"

namespace lark {

void WirePorts() {}

}  // namespace lark
