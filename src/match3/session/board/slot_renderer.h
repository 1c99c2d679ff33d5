#pragma once

#include <optional>

#include "core/int2.h"
#include "core/live_content.h"
#include "core/side.h"
#include "core/sorting_layer_and_order.h"
#include "engine/math/rect.h"
#include "engine/render/sprite.h"

namespace lark {

struct Mesh;

/// A part of a sprite: fractions of its box, from its bottom left.
struct TextureRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
};

/// "x y width height".
bool ParseValue(std::string_view text, TextureRect& value);

/// Draws a set of cells as the one mesh of the `MeshRenderer` of its object: a quad that repeats the renderer's
/// `sprite` on each cell, and strips along the open edges and pieces at the corners, cut from its `secondSprite` by
/// the rectangles below. Offsets move the outline inward; sizes are the widths of the strips. Both count in cells.
/// Its origin is the bottom left corner of cell (0, 0).
class SlotRenderer final : public ILiveContent {
public:
    static void Describe(Description<SlotRenderer>& type);

    void Rebuild(std::vector<int2> positions);
    void Clear() { Rebuild({}); }
    /// For whoever draws levels: the cells of the last level of the list, with no play.
    void LoadLevel();

    /// 0 for a slanted side.
    float BorderSize(Side side) const;
    /// The picture of a convex corner on that slanted side of a cell. Throws `std::invalid_argument` for a straight
    /// side.
    const TextureRect& OuterCornerRect(Side side) const;
    /// The picture of a concave corner, which stands in the empty cell on that slanted side. Throws as above.
    const TextureRect& InnerCornerRect(Side side) const;
    /// The picture of a strip whose cells lie on that side of it. Throws `std::invalid_argument` for a slanted side.
    const TextureRect& BorderRect(Side side) const;

    /// Given to the renderer as its `secondSprite` at each rebuild, when `rewriteMaterial` is set.
    Sprite material;
    bool rewriteMaterial = false;
    /// Given to the renderer at each rebuild.
    std::optional<SortingLayerAndOrder> sorting;

    std::vector<int2> slots;

    float offsetLeft = 0;
    float offsetRight = 0;
    float offsetTop = 0;
    float offsetBottom = 0;
    float sizeLeft = 0;
    float sizeRight = 0;
    float sizeTop = 0;
    float sizeBottom = 0;

    TextureRect oTL, oTR, oBL, oBR;
    TextureRect iTL, iTR, iBL, iBR;
    TextureRect BL, BR, BB, BT;

    /// Of the renderer, named after this object once it is first built.
    Mesh* mesh = nullptr;

private:
    void RebuildMesh();
};

}  // namespace lark
