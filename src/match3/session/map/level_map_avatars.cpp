/*
 * Fills the avatar places of a level with players, in order.
 */
#include "match3/session/map/level_map_avatars.h"

#include "engine/scene/description.h"
#include "match3/ports.h"

namespace lark {

void LevelMapAvatars::Describe(Description<LevelMapAvatars>& type) {
    type.Field("avatars", &LevelMapAvatars::avatars);
}

void LevelMapAvatars::Set(const std::vector<std::string>& userIDs) {
    for (size_t j = 0; j < avatars.size() && j < userIDs.size(); ++j) {
        if (match3_ports::giveAvatar(*avatars[j], userIDs[j])) avatars[j]->SetActive(true);
    }
    // Places without a player are destroyed for good, so a later call with more players cannot
    // fill them again.
    for (size_t j = userIDs.size(); j < avatars.size(); ++j) avatars[j]->Destroy();
    EraseDead(avatars);
}

}  // namespace lark
