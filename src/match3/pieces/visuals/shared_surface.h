#pragma once

#include <functional>

#include "match3/pieces/content/slot_content.h"
#include "match3/session/board/slot.h"
#include "match3/session/board/slot_renderer.h"

namespace lark {

/// One sheet over the cells of all the pieces of a kind. It goes with its board, so it may be static.
class SharedSurface {
public:
    /// Covers the `Piece`s that are not going and that `condition` holds for. That happens in the next frame, and
    /// only once however many pieces ask.
    template <class Piece, class Condition = std::nullptr_t>
    void Rebuild(const SlotRenderer& prefab, Condition condition = nullptr) {
        Schedule(prefab, [condition] {
            std::vector<int2> cells;
            ILiveContent::ForEach<Piece>([&](Piece& piece) {
                if (!piece.destroying() && ILiveContent::Holds(condition, piece)) cells.push_back(piece.slot->position);
            });
            return cells;
        });
    }

    /// Makes the sheet of this board, unless it has one.
    void EmitRenderer(const SlotRenderer& prefab);
    /// Null until the first `Rebuild` of a board.
    const SlotRenderer* renderer() const { return renderer_.get(); }
    SlotRenderer* renderer() { return renderer_.get(); }

private:
    using FindCells = std::function<std::vector<int2>()>;

    void Schedule(const SlotRenderer& prefab, FindCells findCells);
    Sequence CoverNextFrame(FindCells findCells);

    Handle<SlotRenderer> renderer_;
    bool isScheduled_ = false;
};

}  // namespace lark
