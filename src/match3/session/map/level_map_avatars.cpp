#include "match3/session/map/level_map_avatars.h"

#include "engine/scene/description.h"
#include "match3/ports.h"

namespace lark {

void LevelMapAvatars::Describe(Description<LevelMapAvatars>& type) {
    type.Field("avatars", &LevelMapAvatars::avatars);
}

void LevelMapAvatars::Set(const std::vector<std::string>& userIDs) {
    for (size_t i = 0; i < avatars.size(); ++i) {
        if (i < userIDs.size()) {
            match3_ports::showAvatar(*avatars[i], userIDs[i]);
        } else {
            avatars[i]->Destroy();
        }
    }
    EraseDead(avatars);
}

}  // namespace lark
