/*
 * Registers the profile keeper and the time components for scene files, as one step of
 * RegisterGameTypes.
 */
#include "engine/scene/description.h"
#include "game/types/types.h"
#include "profile/profile_assistant.h"
#include "profile/time/online_time_manager.h"
#include "profile/time/time_manager.h"
#include "profile/time/true_time.h"

namespace lark {

void RegisterProfileTypes() {
    RegisterTypes<OnlineTimeManager, ProfileAssistant, TimeManager, TrueTime>();
}

}  // namespace lark
