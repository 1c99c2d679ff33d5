#include "match3/pieces/content/big_piece.h"

#include <fmt/core.h>

#include "match3/session/board/slot.h"
#include "match3/session/level/level_design.h"

namespace lark {

std::vector<Handle<Slot>> BigObjectHelper::Setup(Slot& origin, const std::vector<int2>& shape, ISlotContent& obj) {
    obj.Setup(origin);

    std::vector<Handle<Slot>> covered;
    Vec2 sum{0, 0};
    for (const int2 offset : shape) {
        Slot* slot = Slot::all.Find(origin.position + offset);
        if (!slot) {
            throw LevelError("The big object is located in the place without slot");
        }
        if (std::ranges::count(covered, Handle(slot)) > 0) continue;
        slot->AttachContent(obj);
        covered.emplace_back(slot);
        sum += slot->Center();
    }
    if (std::ranges::count(shape, int2{0, 0}) == 0) {
        throw LevelError("The shape is not centered. It must contain a zero coordinate");
    }
    obj.transform().position = sum / static_cast<float>(covered.size()) - origin.Center();
    return covered;
}

std::vector<Handle<Slot>> BigObjectHelper::StraightNeighbours(const std::vector<Handle<Slot>>& covered) {
    std::vector<Handle<Slot>> neighbours;
    for (const Slot& cell : Alive(covered)) {
        for (const Side side : {Side::Right, Side::Top, Side::Left, Side::Bottom}) {
            Slot* near = cell[side];
            if (near && std::ranges::count(covered, Handle(near)) == 0 &&
                std::ranges::count(neighbours, Handle(near)) == 0)
                neighbours.emplace_back(near);
        }
    }
    return neighbours;
}

}  // namespace lark
