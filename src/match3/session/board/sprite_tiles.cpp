/*
 * Keeps tiles measured in cells and scales them by the cell size at each draw, in the order they
 * were laid.
 */
#include "match3/session/board/sprite_tiles.h"

#include "engine/render/shapes.h"
#include "match3/session/board/running_level.h"

namespace lark {

void SpriteTiles::Draw(DrawList& list, const DrawState& state) {
    const float cell = RunningLevel::SlotOffset();
    Shapes shapes(list, state.placement.toWorld, {.color = color * state.tint});
    for (const auto& [sprite, rect] : laid_) shapes.Stretched(sprite, {rect.min * cell, rect.max * cell});
}

void SpriteTiles::Lay(Sprite sprite, Vec2 center, Vec2 size) {
    // Centre (2, 3) with size (1, 1) gives a rectangle from (1.5, 2.5) to (2.5, 3.5).
    if (sprite && size.x != 0 && size.y != 0) laid_.push_back({sprite, {center - size / 2.f, center + size / 2.f}});
}

}  // namespace lark
