#pragma once

#include <cstdint>
#include <vector>

#include "core/int2.h"
#include "engine/scene/handle.h"

namespace lark {

class Slot;

/// Cells by position. It is walked row by row from the bottom left, so a column's chips start to fall together.
class SlotMap {
public:
    void Add(Slot& slot);
    void Clear();

    Slot* Find(int2 position) const;
    bool Contains(int2 position) const { return Find(position) != nullptr; }

    auto begin() const { return Alive(slots_).begin(); }
    auto end() const { return Alive(slots_).end(); }
    size_t size() const { return slots_.size(); }
    const std::vector<Handle<Slot>>& handles() const { return slots_; }

    template <class Test>
    std::vector<Handle<Slot>> Where(const Test& test) const {
        std::vector<Handle<Slot>> found;
        for (const Handle<Slot>& slot : slots_) {
            if (slot && test(Get(slot))) found.push_back(slot);
        }
        return found;
    }

private:
    static Slot& Get(Handle<Slot> slot);
    size_t PlaceOf(int2 position) const;
    /// Where a position falls in `grid_`, or npos outside the rectangle that the cells span.
    size_t CellOf(int2 position) const;
    void IndexGrid();

    std::vector<int2> positions_;
    std::vector<Handle<Slot>> slots_;
    // The rules look cells up by position many times a frame, so each position of the rectangle that the cells
    // span holds its cell's place in `slots_`, or kNone.
    static constexpr uint32_t kNone = UINT32_MAX;
    int2 gridOrigin_{};
    int2 gridSize_{};
    std::vector<uint32_t> grid_;
};

}  // namespace lark
