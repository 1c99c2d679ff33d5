#include "match3/session/hud/background_change.h"

#include "app/utils/lists.h"
#include "engine/scene/description.h"
#include "engine/ui/image.h"
#include "platform/random.h"
#include "profile/current_user.h"

namespace lark {

void BackgroundChange::Describe(Description<BackgroundChange>& type) {
    const auto describeRoom = [&](size_t i, std::string_view levels, std::string_view backgrounds) {
        type.Field(levels, [i](BackgroundChange& self) -> auto& { return self.rooms_[i].levels; })
            .Field(backgrounds, [i](BackgroundChange& self) -> auto& { return self.rooms_[i].backgrounds; });
    };
    describeRoom(0, "livingRoomLevels", "livingRoomBackgrounds");
    describeRoom(1, "officeRoomLevels", "officeRoomBackgrounds");
    describeRoom(2, "kitchenLevels", "kitchenBackgrounds");
    describeRoom(3, "kidsRoomLevels", "kidsRoomBackgrounds");
    describeRoom(4, "bathRoomLevels", "bathRoomBackgrounds");
    describeRoom(5, "bedRoomLevels", "bedRoomBackgrounds");
}

void BackgroundChange::OnCreate() {
    const int level = CurrentUser::main().currentLevel;
    for (const Room& room : rooms_) {
        if (level < room.levels.min || level > room.levels.max || room.backgrounds.empty()) continue;
        Require<Image>().sprite = CUtils::GetRandom(room.backgrounds);
    }
}

}  // namespace lark
