#include "match3/session/board/slot_map.h"

#include "match3/session/board/slot.h"

namespace lark {

void SlotMap::Add(Slot& slot) {
    const auto place = static_cast<ptrdiff_t>(PlaceOf(slot.position));
    positions_.insert(positions_.begin() + place, slot.position);
    slots_.insert(slots_.begin() + place, slot);
}

void SlotMap::Clear() {
    positions_.clear();
    slots_.clear();
}

Slot* SlotMap::Find(int2 position) const {
    const size_t place = PlaceOf(position);
    return place < positions_.size() && positions_[place] == position ? slots_[place].get() : nullptr;
}

Slot& SlotMap::Get(Handle<Slot> slot) {
    return *slot;
}

size_t SlotMap::PlaceOf(int2 position) const {
    const auto byRow = [](int2 a, int2 b) { return a.y != b.y ? a.y < b.y : a.x < b.x; };
    return static_cast<size_t>(std::ranges::lower_bound(positions_, position, byRow) - positions_.begin());
}

}  // namespace lark
