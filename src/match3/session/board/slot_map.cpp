/*
 * Finds cells by position, from two parallel lists sorted by row and an index over their bounding
 * rectangle. `Add` and `Clear` rebuild that index, and `Find` uses it when there is one or else
 * searches the sorted positions. The index holds places in the lists, so it is valid only until
 * they next change.
 */
#include "match3/session/board/slot_map.h"

#include <algorithm>

#include "match3/session/board/slot.h"

namespace {
constexpr size_t kNpos = static_cast<size_t>(-1);
constexpr int64_t kMaxGridCells = 64 * 64;
}  // namespace

namespace lark {

void SlotMap::Add(Slot& slot) {
    // One place, found before either insertion, serves both lists and keeps them parallel.
    const auto place = static_cast<ptrdiff_t>(PlaceOf(slot.position));
    positions_.insert(positions_.begin() + place, slot.position);
    slots_.insert(slots_.begin() + place, slot);
    IndexGrid();
}

void SlotMap::Clear() {
    positions_.clear();
    slots_.clear();
    IndexGrid();
}

Slot* SlotMap::Find(int2 position) const {
    if (grid_.empty()) {
        const size_t place = PlaceOf(position);
        return place < positions_.size() && positions_[place] == position ? slots_[place].get() : nullptr;
    }
    const size_t cell = CellOf(position);
    return cell != kNpos && grid_[cell] != kNone ? slots_[grid_[cell]].get() : nullptr;
}

Slot& SlotMap::Get(Handle<Slot> slot) {
    return *slot;
}

size_t SlotMap::PlaceOf(int2 position) const {
    const auto byRow = [](int2 a, int2 b) { return a.y != b.y ? a.y < b.y : a.x < b.x; };
    return static_cast<size_t>(std::ranges::lower_bound(positions_, position, byRow) - positions_.begin());
}

size_t SlotMap::CellOf(int2 position) const {
    const int2 local{position.x - gridOrigin_.x, position.y - gridOrigin_.y};
    // Without the test on x, a position past the right end would land in the next row. With origin
    // (2, 1) and width 4, (3, 2) becomes (1, 1) and so cell 5.
    if (local.x < 0 || local.y < 0 || local.x >= gridSize_.x || local.y >= gridSize_.y) return kNpos;
    return static_cast<size_t>(local.y) * static_cast<size_t>(gridSize_.x) + static_cast<size_t>(local.x);
}

void SlotMap::IndexGrid() {
    grid_.clear();
    gridOrigin_ = gridSize_ = {};
    if (positions_.empty()) return;
    int2 low = positions_.front();
    int2 high = low;
    for (const int2 position : positions_) {
        low = {std::min(low.x, position.x), std::min(low.y, position.y)};
        high = {std::max(high.x, position.x), std::max(high.y, position.y)};
    }
    // Cells strewn far apart (a damaged level) are looked up by search instead of spanning a huge rectangle.
    const int64_t width = int64_t{high.x} - low.x + 1;
    // Widened before the subtraction, which could overflow an `int`. Cells at (0, 0) and (9, 7)
    // span 10 by 8, 80 in all, and get a grid.
    const int64_t height = int64_t{high.y} - low.y + 1;
    // Leaving `grid_` empty is what tells `Find` to search.
    if (width * height > kMaxGridCells) return;
    gridOrigin_ = low;
    gridSize_ = {static_cast<int>(width), static_cast<int>(height)};
    // Origin and size are set before this, as `CellOf` reads them below. Holes keep `kNone`.
    grid_.assign(static_cast<size_t>(gridSize_.x) * static_cast<size_t>(gridSize_.y), kNone);
    for (size_t place = 0; place < positions_.size(); ++place)
        grid_[CellOf(positions_[place])] = static_cast<uint32_t>(place);
}

}  // namespace lark
