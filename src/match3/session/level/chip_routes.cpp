/*
 * Looks for a circle in the ways a chip can move, treating cells as nodes and falls, slides and
 * teleports as links. `FindEndlessFall` builds a `Routes` over the level and starts a depth-first
 * search from each slot, with marks shared between the starts so that no cell is explored twice.
 * Flooding changes the direction of falls, so a level with a flood goal is searched once for each
 * height of the water.
 */
#include "match3/session/level/chip_routes.h"

#include <map>

#include "core/collections.h"
#include "core/content.h"
#include "match3/pieces/modifiers/teleport.h"
#include "match3/session/board/chip_generator.h"
#include "match3/session/extensions/anti_gravitation.h"
#include "match3/session/extensions/wall.h"
#include "match3/session/goals/flood_goal.h"

namespace lark {
namespace {

/// Searches depth first for a way that meets itself.
class Routes {
public:
    Routes(const LevelDesign& level, std::optional<int> floodedRows) : level_(level), floodedRows_(floodedRows) {
        for (const SlotSettings& slot : level.slots) {
            Cell& cell = cells_[slot.position];
            // Points into the level's own slots, so the level must stay unchanged while the search
            // lives.
            cell.settings = &slot;
            cell.isFilled = Utils::Contains(slot.content, [](const SlotContent& content) {
                return Content::GetPrefab<ChipGenerator>(content.name) != nullptr;
            });
        }
    }

    std::optional<int2> FindLoop() {
        for (const SlotSettings& slot : level_.slots) {
            if (const auto loop = FindLoopFrom(slot.position)) return loop;
        }
        return std::nullopt;
    }

private:
    std::optional<int2> FindLoopFrom(int2 position) {
        const auto found = cells_.find(position);
        if (found == cells_.end()) return std::nullopt;
        Cell& cell = found->second;
        if (cell.isFilled) return std::nullopt;
        // Must be asked before `isSeen`, because a cell on the way is also seen. For A to B and
        // back to A, the second visit to A finds it on the way and reports the loop; the other
        // order would miss it.
        if (cell.isOnWay) return position;
        // Seen but no longer on the way: everything beyond it was searched without finding a loop.
        if (std::exchange(cell.isSeen, true)) return std::nullopt;

        cell.isOnWay = true;
        for (const int2 next : NextCells(*cell.settings)) {
            if (const auto loop = FindLoopFrom(next)) return loop;
        }
        // Taken off the way once its links are done, or two ways that merely join at one cell
        // would pass for a loop.
        cell.isOnWay = false;
        return std::nullopt;
    }

    struct Cell {
        const SlotSettings* settings = nullptr;
        bool isSeen = false;
        bool isOnWay = false;
        /// A generator stands in it, and fills it whenever it empties.
        bool isFilled = false;
    };

    std::vector<int2> NextCells(const SlotSettings& slot) const {
        std::vector<int2> next;
        for (const Side side : OpenSides(slot.position)) {
            int2 point = slot.position + side;
            while (level_.area().IsItInclude(point) && !cells_.contains(point)) point = point + side;
            // The fall has passed over the holes below and left the board without landing.
            if (!cells_.contains(point)) continue;
            if (floodedRows_ && FloodGoal::FloatsPastSurface(slot.position.y, point.y, *floodedRows_)) continue;

            next.push_back(point);
            if (level_.chipPhysic != "Realistic") continue;
            // Slides go to the positions one turn to either side. They may name a hole, which
            // `FindLoopFrom` drops.
            for (const int turn : {-1, 1}) next.push_back(slot.position + Utils::RotateSide(side, turn));
        }
        for (const SlotContent& content : slot.content) {
            if (Content::GetPrefab<Teleport>(content.name)) next.push_back(content[Teleport::kTarget].Coordinate);
        }
        return next;
    }

    // The order matters: downward is the default, anti-gravitation replaces it, and a flood
    // replaces both. Walls come last so that they block the sides finally chosen.
    std::vector<Side> OpenSides(int2 position) const {
        std::vector<Side> sides{Side::Bottom};
        for (const auto& info : level_.extensions) {
            if (info.prefab && info.prefab->Is<AntiGravitation>()) sides = AntiGravitation::SidesAt(position, info);
        }
        if (floodedRows_) sides = {FloodGoal::FallOfRow(position.y, *floodedRows_)};
        std::erase(sides, Side::Null);
        for (const auto& info : level_.extensions) {
            if (!info.prefab || !info.prefab->Is<Wall>()) continue;
            std::erase_if(sides, [&](Side side) { return Wall::IsWall(position, side, level_, info); });
        }
        return sides;
    }

    const LevelDesign& level_;
    std::optional<int> floodedRows_;
    std::map<int2, Cell> cells_;
};

}  // namespace

std::optional<int2> FindEndlessFall(const LevelDesign& level) {
    const auto isFlood = [](const LevelGoalInfo& goal) { return goal.prefab && goal.prefab->Is<FloodGoal>(); };
    if (std::ranges::none_of(level.goals, isFlood)) return Routes(level, std::nullopt).FindLoop();

    // Both ends count, from no row flooded to all of them: a board 9 rows high is searched 10
    // times. Each height needs a fresh `Routes`, since the marks of the last search would hide
    // cells.
    for (int floodedRows = 0; floodedRows <= level.area().size.y; ++floodedRows) {
        if (const auto loop = Routes(level, floodedRows).FindLoop()) return loop;
    }
    return std::nullopt;
}

}  // namespace lark
