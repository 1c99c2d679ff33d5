/*
 * Lays a piece over several cells and finds the cells around them. `BigSetup` calls `Setup` before
 * `Centre`, which averages the cells that `Setup` has collected.
 */
#include "match3/pieces/content/big_piece.h"

#include <fmt/core.h>

#include "match3/session/board/slot.h"
#include "match3/session/level/level_design.h"

namespace lark {

void BigObjectHelper::Setup(Slot& slot, std::vector<Handle<Slot>>& slots, ISlotContent& obj) {
    const auto* big = obj.As<IBigObject>();
    if (!big) return;

    const std::vector<int2> shape = big->Shape();
    for (const int2 offset : shape) {
        Slot* target = Slot::all.Find(slot.position + offset);
        if (!target) {
            throw LevelError("The big object is located in the place without slot");
        }
        // An offset listed twice, or a cell already covered, is not attached again.
        if (std::ranges::count(slots, Handle(target)) > 0) continue;
        target->AttachContent(obj);
        slots.emplace_back(target);
    }
    if (std::ranges::count(shape, int2{0, 0}) == 0) {
        throw LevelError("The shape is not centered. It must contain a zero coordinate");
    }
}

void BigObjectHelper::Centre(ISlotContent& obj, const std::vector<Handle<Slot>>& slots) {
    if (!obj.slot || slots.empty()) return;
    Vec2 sum{0, 0};
    for (const Slot& cell : Alive(slots)) sum += cell.Center();
    // The piece is a child of its origin cell, so this is an offset from that cell's centre: for
    // two cells by two, half a cell to the right and half a cell up.
    obj.transform().position = sum / static_cast<float>(slots.size()) - obj.slot->Center();
}

std::vector<Handle<Slot>> BigObjectHelper::StraightNeighbours(const std::vector<Handle<Slot>>& covered) {
    std::vector<Handle<Slot>> neighbours;
    for (const Slot& cell : Alive(covered)) {
        for (const Side side : {Side::Right, Side::Top, Side::Left, Side::Bottom}) {
            Slot* near = cell[side];
            // A bent shape can touch the same outer cell from two sides, hence the second search.
            if (near && std::ranges::count(covered, Handle(near)) == 0 &&
                std::ranges::count(neighbours, Handle(near)) == 0)
                neighbours.emplace_back(near);
        }
    }
    return neighbours;
}

}  // namespace lark
