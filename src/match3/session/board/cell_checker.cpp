/*
 * Replaces its tiles with one sprite on each covered cell of even coordinate sum.
 */
#include "match3/session/board/cell_checker.h"

#include "engine/scene/description.h"

namespace lark {

void CellChecker::Describe(Description<CellChecker>& type) {
    type.Base<Drawable>().Field("sprite", &CellChecker::sprite);
}

void CellChecker::Cover(std::span<const int2> cells) {
    ClearTiles();
    for (const int2 cell : cells) {
        // Cell (1, 1) gets the sprite and (2, 1) does not; the half centres it.
        if ((cell.x + cell.y) % 2 == 0) Lay(sprite, Vec2(cell.x, cell.y) + 0.5f, Vec2(1));
    }
}

}  // namespace lark
