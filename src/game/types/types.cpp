#include "game/types/types.h"

namespace lark {

void RegisterGameTypes() {
    RegisterCoreTypes();
    RegisterProfileTypes();
    RegisterAppTypes();
    RegisterAnalyticsTypes();
    RegisterRoomTypes();
    RegisterTaskTypes();
    RegisterRewardTypes();
}

}  // namespace lark
