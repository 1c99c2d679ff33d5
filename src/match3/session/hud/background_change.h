#pragma once

#include "core/ranges.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace lark {

class Image;

/// Gives the `Image` of its object a picture of the room that the player's level belongs to.
class BackgroundChange final : public Component {
public:
    static void Describe(Description<BackgroundChange>& type);

    void OnCreate() override;

    Handle<Image> background;

    // Where their levels overlap, the later room holds.
    IntRange livingRoomLevels;
    IntRange officeRoomLevels;
    IntRange kitchenLevels;
    IntRange kidsRoomLevels;
    IntRange bathRoomLevels;
    IntRange bedRoomLevels;
    std::vector<Sprite> livingRoomBackgrounds;
    std::vector<Sprite> officeRoomBackgrounds;
    std::vector<Sprite> kitchenBackgrounds;
    std::vector<Sprite> kidsRoomBackgrounds;
    std::vector<Sprite> bathRoomBackgrounds;
    std::vector<Sprite> bedRoomBackgrounds;
};

}  // namespace lark
