/*
 * Covers a set of cells with half-cell tiles that join into one outline. Each cell adds the nine
 * points of its corners, edges and middle to a lattice, and the covered cells around each point
 * choose its tile.
 */
#include "match3/session/board/cell_tiles.h"

#include <set>

#include <fmt/format.h>

#include "engine/scene/description.h"

namespace lark {
namespace {

constexpr std::array<std::string_view, 16> kTileNames{
    "",         "outer-tl",   "outer-tr", "edge-t",   "outer-bl", "edge-l",   "cross-up", "inner-tl",
    "outer-br", "cross-down", "edge-r",   "inner-tr", "edge-b",   "inner-bl", "inner-br", "fill"};
constexpr size_t kFill = 15;

/// A row, then a column.
using Point = std::pair<int, int>;

/// `point` counts half cells.
size_t TileAt(Point point, const std::set<Point>& cells) {
    const auto [row, column] = point;
    // Shifting rounds down below zero too, where a division would not. For a lone cell (0, 0),
    // point (0, 0) has its bottom and left at -1, so only the top right cell counts and the sum is
    // 4, "outer-bl".
    const int top = row >> 1, bottom = (row - 1) >> 1, left = (column - 1) >> 1, right = column >> 1;
    return cells.count({top, left}) * 8 + cells.count({top, right}) * 4 + cells.count({bottom, left}) * 2 +
           cells.count({bottom, right});
}

}  // namespace

bool ParseValue(std::string_view text, TileSet& set) {
    // Entry 0 stays empty, since each lattice point touches at least one covered cell.
    for (size_t i = 1; i < kTileNames.size(); ++i) {
        set.tiles[i] = Sprite::Find(fmt::format("{}-{}", text, kTileNames[i]));
        if (!set.tiles[i]) return false;
    }
    return true;
}

void CellTiles::Describe(Description<CellTiles>& type) {
    type.Base<Drawable>()
        .Field("set", &CellTiles::set)
        .Field("hollow", &CellTiles::hollow)
        .Field("checker", &CellTiles::checker);
}

void CellTiles::Cover(std::span<const int2> cells) {
    std::set<Point> covered;
    std::set<Point> lattice;
    for (const int2 cell : cells) {
        covered.emplace(cell.y, cell.x);
        // Neighbours share points, and the set keeps each once: two cells side by side give 15,
        // not 18.
        for (int i = 0; i < 9; ++i) lattice.emplace(2 * cell.y + i / 3, 2 * cell.x + i % 3);
    }

    ClearTiles();
    for (const Point& point : lattice) {
        const size_t tile = TileAt(point, covered);
        if (!hollow || tile != kFill) Lay(set.tiles[tile], Vec2(point.second, point.first) / 2.f, Vec2(0.5f));
    }
    for (const auto& [row, column] : covered) {
        if ((row + column) % 2 == 0) Lay(checker, Vec2(column, row) + 0.5f, Vec2(1));
    }
}

}  // namespace lark
