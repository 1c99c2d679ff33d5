/*
 * Draws a path of cells by refilling the lines under `line` with the cells' centres, then colours
 * the painters under this object.
 */
#include "match3/session/view/chain_view.h"

#include "app/animators/set_sprite_color.h"
#include "engine/scene/description.h"
#include "match3/session/board/slot.h"
#include "match3/session/view/line.h"

namespace lark {

void ChainView::Describe(Description<ChainView>& type) {
    type.Field("line", &ChainView::line);
}

void ChainView::Show(const std::vector<Handle<Slot>>& path, ItemColor color) {
    line->object().ForEachInChildren<Line>([&](Line& strand) {
        // Emptied first, so a shorter or empty path leaves no old points.
        strand.Clear();
        for (const Slot& slot : Alive(path)) strand.AddPoint(slot.Center());
    });
    object().ForEachInChildren<SetSpriteColor>([color](SetSpriteColor& painter) { painter.SetColor(color); });
}

}  // namespace lark
