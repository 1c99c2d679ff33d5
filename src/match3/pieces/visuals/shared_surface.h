#pragma once

#include <functional>

#include "match3/pieces/content/slot_content.h"
#include "match3/session/board/slot.h"
#include "match3/session/board/slot_renderer.h"

namespace lark {

struct SlotSettings;

/// One sheet over the cells of all the pieces of a kind. It goes with its board, so it may be static.
class SharedSurface {
public:
    /// A copy of `prefab` at the origin of the board's folder.
    static SlotRenderer& Emit(const SlotRenderer& prefab);
    /// The cells of the running level's file that `holds` takes.
    static std::vector<int2> DesignCells(const std::function<bool(const SlotSettings&)>& holds);
    /// The cells of the `Piece`s that are not going and that `condition` holds for.
    template <class Piece, class Condition = std::nullptr_t>
    static std::vector<int2> LiveCells(Condition condition = nullptr) {
        std::vector<int2> cells;
        ILiveContent::ForEach<Piece>([&](Piece& piece) {
            if (!piece.destroying() && ILiveContent::Holds(condition, piece)) cells.push_back(piece.slot->position);
        });
        return cells;
    }

    /// Makes the sheet of this board over the level file's cells that `holds` takes, unless it has one.
    void EmitRenderer(const SlotRenderer& prefab, const std::function<bool(const SlotSettings&)>& holds);
    /// Lays the sheet anew over the `Piece`s that are not going.
    template <class Piece>
    void Rebuild() {
        if (renderer_) renderer_->Rebuild(LiveCells<Piece>());
    }

    /// Null until the first set-up of a board.
    const SlotRenderer* renderer() const { return renderer_.get(); }
    SlotRenderer* renderer() { return renderer_.get(); }

private:
    Handle<SlotRenderer> renderer_;
};

/// Whether the cell's file gives it a block of that template.
bool HasBlockNamed(const SlotSettings& cell, std::string_view name);

}  // namespace lark
