/*
 * Cuts the links between slots that have a wall between them, then passes the walls on to be
 * drawn. `GetCoord` leads both cells of an edge to the same stored flag, so `IsWall` answers alike
 * from either side and `Setup` cuts the link at both ends.
 */
#include "match3/session/extensions/wall.h"

#include "match3/session/board/border_renderer.h"
#include "match3/session/board/slot.h"
#include "match3/session/flow/session_info.h"

namespace lark {

std::optional<Wall::Place> Wall::GetCoord(int2 position, Side side, const LevelDesign& level) {
    if (!Utils::IsStraight(side) || std::ranges::count(level.slots, position + side, &SlotSettings::position) == 0) {
        return std::nullopt;
    }
    // The wall to the right of (2, 3) is the left edge of (3, 3), so both cells look up "v" at (3,
    // 3).
    return Place{side == Side::Right || side == Side::Top ? position + side : position,
                 Utils::X(side) != 0 ? vertKey : horizKey};
}

bool Wall::IsWall(int2 position, Side side, const LevelDesign& level, const LevelExtensionInfo& walls) {
    const std::optional<Place> place = GetCoord(position, side, level);
    const SlotExtension* entry = place ? walls.GetSlot(place->coord) : nullptr;
    return entry && (*entry)[place->key].Bool();
}

void Wall::Setup(const LevelExtensionInfo& walls) {
    std::vector<int2> vertical;
    std::vector<int2> horizontal;
    for (Slot& slot : Slot::all) {
        for (const Side side : Utils::straightSides) {
            if (!IsWall(slot.position, side, SessionInfo::current->design(), walls)) continue;
            slot.nearSlot[static_cast<size_t>(side)] = nullptr;
            // Every wall is met from both of its cells; taking only left and bottom edges lists it
            // once.
            if (side == Side::Left) vertical.push_back(slot.position);
            if (side == Side::Bottom) horizontal.push_back(slot.position);
        }
        // Must follow the cuts, so that the slot's fall is worked out from the links that remain.
        slot.CulculateFallingSlot();
    }
    Require<BorderRenderer>().Rebuild(vertical, horizontal);
}

}  // namespace lark
