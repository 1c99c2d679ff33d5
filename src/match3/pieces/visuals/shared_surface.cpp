/*
 * Gathers cells of the running level's design that a predicate accepts and covers them with one
 * sheet, copied from a prefab into the board's folder and rebuilt from those cells.
 */
#include "match3/pieces/visuals/shared_surface.h"

#include "match3/session/board/field_assistant.h"
#include "match3/session/flow/session_info.h"

namespace lark {

SlotRenderer& SharedSurface::Emit(const SlotRenderer& prefab) {
    SlotRenderer& sheet = *Content::Emit(prefab);
    sheet.object().SetParent(FieldAssistant::main->sceneFolder.get(), Object::Keep::Local);
    // The parent change keeps local values, so whatever placement the prefab carries would
    // otherwise shift the sheet against the cells.
    Transform& place = sheet.transform();
    place.position = {0, 0};
    place.rotation = 0;
    place.scale = {1, 1};
    place.z = 0;
    return sheet;
}

std::vector<int2> SharedSurface::DesignCells(const std::function<bool(const SlotSettings&)>& holds) {
    std::vector<int2> cells;
    for (const SlotSettings& cell : SessionInfo::current->design().slots) {
        if (holds(cell)) cells.push_back(cell.position);
    }
    return cells;
}

void SharedSurface::EmitRenderer(const SlotRenderer& prefab, const std::function<bool(const SlotSettings&)>& holds) {
    // Many pieces may ask for the same sheet; the first call builds it, and later ones leave both
    // the sheet and its cells as they are.
    if (renderer_) return;
    renderer_ = Emit(prefab);
    renderer_->Rebuild(DesignCells(holds));
}

bool HasBlockNamed(const SlotSettings& cell, std::string_view name) {
    return std::ranges::any_of(cell.content, [&](const SlotContent& record) {
        return record.type == SlotContent::Type::Block && record.name == name;
    });
}

}  // namespace lark
