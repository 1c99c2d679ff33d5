/*
 * Runs the 17 registration groups one after another. A new group needs its declaration in types.h
 * and a call here, or its types stay unregistered.
 */
#include "game/types/types.h"

namespace lark {

void RegisterGameTypes() {
    RegisterCoreTypes();
    RegisterRestTypes();
    RegisterProfileTypes();
    RegisterAppTypes();
    RegisterSessionTypes();
    RegisterAnalyticsTypes();
    RegisterAccountTypes();
    RegisterRoomTypes();
    RegisterStoryTypes();
    RegisterDialogueTypes();
    RegisterStoreTypes();
    RegisterTaskTypes();
    RegisterRewardTypes();
    RegisterBoosterTypes();
    RegisterBoardTypes();
    RegisterBlockTypes();
    RegisterSpecialTypes();
}

}  // namespace lark
