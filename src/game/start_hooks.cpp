#include "game/start_hooks.h"

#include "profile/network_time.h"

namespace lark {

void RunStartHooks() {
    NetworkTime::Start();
}

}  // namespace lark
