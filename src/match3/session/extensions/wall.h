#pragma once

#include "core/side.h"
#include "match3/session/level/level_design.h"

namespace lark {

/// Walls between cells, which nothing is matched, swapped or dropped through. A cell's entry tells of its left edge
/// and its bottom edge.
class Wall final : public ILevelExtension {
public:
    static constexpr const char* vertKey = "v";
    static constexpr const char* horizKey = "h";

    /// Where a wall is written down.
    struct Place {
        int2 coord;
        const char* key;
    };

    /// Nothing for a slanted side, or where the level has no cell on that side.
    static std::optional<Place> GetCoord(int2 position, Side side, const LevelDesign& level);
    static bool IsWall(int2 position, Side side, const LevelDesign& level, const LevelExtensionInfo& walls);

    void Setup(const LevelExtensionInfo& walls) override;
};

}  // namespace lark
