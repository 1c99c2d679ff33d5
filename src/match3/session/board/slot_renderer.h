#pragma once

#include "core/int2.h"
#include "core/live_content.h"

namespace lark {

/// Draws a set of cells as one surface with an outline, through every `CellTiles` in its object's tree. Its origin
/// is the bottom left corner of cell (0, 0).
class SlotRenderer final : public ILiveContent {
public:
    void Rebuild(std::vector<int2> positions);
    void Clear() { Rebuild({}); }

    const std::vector<int2>& slots() const { return slots_; }

private:
    std::vector<int2> slots_;
};

}  // namespace lark
