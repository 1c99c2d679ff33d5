#pragma once

#include <array>
#include <span>

#include "core/int2.h"
#include "match3/session/board/sprite_tiles.h"

namespace lark {

/// The sprites NAME-fill, NAME-edge-t, NAME-outer-tl and so on, by which of the four cells around a point are
/// covered: 8 for the top left one, then 4 top right, 2 bottom left and 1 bottom right.
struct TileSet {
    std::array<Sprite, 16> tiles;
};

/// "board/frame"
bool ParseValue(std::string_view text, TileSet& set);

/// One layer of a `SlotRenderer`. Its tiles are half a cell wide, and lie on the middles, edges and corners of cells.
class CellTiles final : public SpriteTiles {
public:
    static void Describe(Description<CellTiles>& type);

    void Cover(std::span<const int2> cells);

    TileSet set;
    /// Leaves out the inside, where another layer would hide it.
    bool hollow = false;
    /// Laid on every other cell, as on a chessboard.
    Sprite checker;
};

}  // namespace lark
