#include "game/types/types.h"

namespace lark {

void RegisterGameTypes() {
    RegisterCoreTypes();
    RegisterRestTypes();
    RegisterProfileTypes();
    RegisterAppTypes();
    RegisterSessionTypes();
    RegisterAnalyticsTypes();
    RegisterRoomTypes();
    RegisterStoryTypes();
    RegisterStoreTypes();
    RegisterTaskTypes();
    RegisterRewardTypes();
    RegisterBoardTypes();
    RegisterBlockTypes();
    RegisterSpecialTypes();
}

}  // namespace lark
