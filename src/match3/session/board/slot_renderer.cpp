#include "match3/session/board/slot_renderer.h"

#include "match3/session/board/cell_tiles.h"

namespace lark {

void SlotRenderer::Rebuild(std::vector<int2> positions) {
    slots_ = std::move(positions);
    object().ForEachInChildren<CellTiles>([&](CellTiles& layer) { layer.Cover(slots_); });
}

}  // namespace lark
