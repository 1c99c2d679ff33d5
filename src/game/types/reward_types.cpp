#include "economy/lives/lives_manager.h"
#include "economy/rewards/icon_flight.h"
#include "economy/rewards/instanciateanimation.h"
#include "economy/rewards/pig_in_a_poke_rewarder.h"
#include "economy/rewards/xp_manager.h"
#include "engine/scene/description.h"
#include "game/types/types.h"

namespace lark {

void RegisterRewardTypes() {
    RegisterTypes<IconFlight, Instanciateanimation, LivesManager, PigInAPokeRewarder, XPManager>();
}

}  // namespace lark
