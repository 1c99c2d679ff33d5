#pragma once

#include <optional>
#include <span>

#include "core/int2.h"
#include "core/sorting_layer_and_order.h"
#include "engine/render/sprite.h"
#include "match3/session/board/slot_renderer.h"

namespace lark {

struct Mesh;

/// Draws the walls of a level as the one mesh of the `MeshRenderer` of its object: a bar on each walled edge and a
/// cap at each end of a run, cut from `material` by the rectangles below. Those count their y from the top of the
/// picture; the vertical bar is drawn upside down from its rectangle. Offsets and scales are in cells.
class BorderRenderer final : public Component {
public:
    static void Describe(Description<BorderRenderer>& type);

    /// The cells that have a wall on their left edge, and those that have one on their bottom edge.
    void Rebuild(std::span<const int2> vertical, std::span<const int2> horizontal);
    void Clear() { Rebuild({}, {}); }
    /// For whoever draws levels: the walls of the last level of the list, with no play.
    void LoadLevel();

    /// Given to the renderer at each rebuild.
    Sprite material;
    std::optional<SortingLayerAndOrder> sorting;

    std::vector<int2> verticalBorders;
    std::vector<int2> horizontalBorders;

    TextureRect vB;
    Vec2 vBorderOffset{0, 0};
    Vec2 vBorderScale{0.2f, 1};

    TextureRect hB;
    Vec2 hBorderOffset{0, 0};
    Vec2 hBorderScale{1, 0.2f};

    bool corners = true;
    TextureRect cR;
    Vec2 cornerOffset{0, 0};
    Vec2 cornerScale{0.2f, 0.2f};

    /// Of the renderer, named after this object once it is first built.
    Mesh* mesh = nullptr;
};

}  // namespace lark
