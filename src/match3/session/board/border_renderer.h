#pragma once

#include <span>

#include "core/int2.h"
#include "match3/session/board/sprite_tiles.h"

namespace lark {

/// Draws walls: a bar on each walled edge and a cap at each end of a run. Offsets and scales are in cells.
class BorderRenderer final : public SpriteTiles {
public:
    static void Describe(Description<BorderRenderer>& type);

    /// The cells that have a wall on their left edge, and those that have one on their bottom edge.
    void Rebuild(std::span<const int2> verticalBorders, std::span<const int2> horizontalBorders);
    void Clear() { ClearTiles(); }

    Sprite vB;
    Vec2 vBorderOffset{0, 0};
    Vec2 vBorderScale{0.2f, 1};

    Sprite hB;
    Vec2 hBorderOffset{0, 0};
    Vec2 hBorderScale{1, 0.2f};

    bool corners = true;
    Sprite cR;
    Vec2 cornerOffset{0, 0};
    Vec2 cornerScale{0.2f, 0.2f};
};

}  // namespace lark
