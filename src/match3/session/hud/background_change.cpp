/*
 * Picks a random picture from the room whose range holds the player's level. It does so once, on
 * creation, so a later change of level leaves the picture as it is.
 */
#include "match3/session/hud/background_change.h"

#include "app/utils/lists.h"
#include "engine/scene/description.h"
#include "engine/ui/image.h"
#include "platform/random.h"
#include "profile/current_user.h"

namespace lark {

void BackgroundChange::Describe(Description<BackgroundChange>& type) {
    type.Field("livingRoomLevels", &BackgroundChange::livingRoomLevels)
        .Field("officeRoomLevels", &BackgroundChange::officeRoomLevels)
        .Field("kitchenLevels", &BackgroundChange::kitchenLevels)
        .Field("kidsRoomLevels", &BackgroundChange::kidsRoomLevels)
        .Field("bathRoomLevels", &BackgroundChange::bathRoomLevels)
        .Field("bedRoomLevels", &BackgroundChange::bedRoomLevels)
        .Field("livingRoomBackgrounds", &BackgroundChange::livingRoomBackgrounds)
        .Field("officeRoomBackgrounds", &BackgroundChange::officeRoomBackgrounds)
        .Field("kitchenBackgrounds", &BackgroundChange::kitchenBackgrounds)
        .Field("kidsRoomBackgrounds", &BackgroundChange::kidsRoomBackgrounds)
        .Field("bathRoomBackgrounds", &BackgroundChange::bathRoomBackgrounds)
        .Field("bedRoomBackgrounds", &BackgroundChange::bedRoomBackgrounds);
}

void BackgroundChange::OnCreate() {
    background = Require<Image>();
    const int level = CurrentUser::main().currentLevel;
    // The pairs hold references, so no list of sprites is copied. Their order decides which room
    // wins.
    const std::pair<const IntRange&, const std::vector<Sprite>&> rooms[] = {
        {livingRoomLevels, livingRoomBackgrounds}, {officeRoomLevels, officeRoomBackgrounds},
        {kitchenLevels, kitchenBackgrounds},       {kidsRoomLevels, kidsRoomBackgrounds},
        {bathRoomLevels, bathRoomBackgrounds},     {bedRoomLevels, bedRoomBackgrounds},
    };
    for (const auto& [levels, backgrounds] : rooms) {
        // Both ends of a range belong to it. A room without pictures is passed over, which also
        // keeps GetRandom from getting an empty list.
        if (level < levels.min || level > levels.max || backgrounds.empty()) continue;
        // The loop goes on after a match: with ranges 1 to 20 and 15 to 30, level 17 gets its
        // picture from the second. Without a match the image keeps its sprite.
        background->sprite = CUtils::GetRandom(backgrounds);
    }
}

}  // namespace lark
