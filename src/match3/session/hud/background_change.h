#pragma once

#include "core/ranges.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace lark {

/// Gives the `Image` of its object a picture of the room that the player's level belongs to.
class BackgroundChange final : public Component {
public:
    static void Describe(Description<BackgroundChange>& type);

    void OnCreate() override;

private:
    struct Room {
        IntRange levels;
        std::vector<Sprite> backgrounds;
    };

    /// Where their levels overlap, the later room holds.
    std::array<Room, 6> rooms_;
};

}  // namespace lark
