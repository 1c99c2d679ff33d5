/*
 * Plans an explosion as a list of fronts, one for each distance, then strikes them in turn with a
 * pause after each. The plan is made in full before the first hit, so what the blast changes on
 * the board cannot bend its path. All hits of one blast share a single context, which carries the
 * whole group of cells.
 */
#include "match3/pieces/bombs/blast.h"

#include "match3/session/board/slot.h"
#include "match3/session/flow/session_info.h"

namespace lark {
namespace {

/// What the rays reach at one distance.
struct Front {
    std::vector<Handle<Slot>> heads;
    std::vector<Handle<Slot>> struck;
};

std::vector<Front> PlanFronts(const RayBlast& blast) {
    std::vector<Front> fronts;
    std::vector<int2> reached;
    // Rays with an offset overlap, and a cell belongs to the first front that reaches it. With
    // offset 1, the rays to the top and to the right both touch the cell diagonally between them
    // at distance 1; the second touch is dropped here.
    const auto reach = [&](int2 point, Front& front) {
        if (std::ranges::count(reached, point) > 0) return;
        reached.push_back(point);
        if (Slot* slot = Slot::allActive.Find(point)) front.struck.emplace_back(slot);
    };

    std::vector<Side> sides = blast.sides;
    // Makes the plan independent of the order in which the caller lists the sides.
    std::ranges::sort(sides);
    for (int distance = blast.firstDistance; distance <= blast.lastDistance && !sides.empty(); ++distance) {
        const auto headOf = [&](Side side) { return blast.center + Utils::ToInt2(side) * distance; };
        // A ray ends for good once its head leaves the area of play. A hole inside the area only
        // yields no slot, so the ray goes on beyond it.
        std::erase_if(sides, [&](Side side) { return !SessionInfo::current->activeArea().IsItInclude(headOf(side)); });

        Front& front = fronts.emplace_back();
        for (const Side side : sides) {
            const int2 head = headOf(side);
            front.heads.emplace_back(Slot::allActive.Find(head));
            reach(head, front);
            // Offset 1 makes a ray three cells wide, offset 2 five.
            for (int width = 1; width <= blast.offset; ++width) {
                for (const int turn : {-2, 2})
                    reach(head + Utils::ToInt2(Utils::RotateSide(side, turn)) * width, front);
            }
        }
    }
    return fronts;
}

/// Every cell that the blast touches from the first distance out, beginning with the one it comes from. A mix, whose
/// rays start in that cell, leaves it out, and what its first pass strikes beside it: the swap has announced those.
std::vector<Handle<Slot>> GroupOf(RayBlast blast) {
    std::vector<Handle<Slot>> group;
    if (blast.firstDistance > 0) group.emplace_back(Slot::all.Find(blast.center));
    // `blast` is a copy, so raising the distance here leaves the plan that Fire strikes from as it
    // was.
    blast.firstDistance = std::max(blast.firstDistance, 1);
    for (const Front& front : PlanFronts(blast)) {
        std::ranges::remove_copy(front.struck, std::back_inserter(group), Handle<Slot>(Slot::all.Find(blast.center)));
    }
    return group;
}

}  // namespace

Sequence Fire(RayBlast blast) {
    const std::vector<Front> fronts = PlanFronts(blast);
    const HitContext context(GroupOf(blast), HitReason::BombExplosion);
    for (const Front& front : fronts) {
        for (const Slot& head : Alive(front.heads)) IChip::Explode(head.Center(), blast.pushRadius, blast.pushForce);
        for (Slot& slot : Alive(front.struck)) slot.HitAndScore(context);
        co_await Seconds(blast.stepSeconds);
    }
}

std::vector<Handle<Slot>> SlotsAround(int2 center) {
    std::vector<Handle<Slot>> slots;
    for (const Side side : Utils::allSides) {
        // Holes and cells beyond the edge are skipped: in a corner of a full board, three of the
        // eight neighbours remain.
        if (Slot* slot = Slot::allActive.Find(center + side)) slots.emplace_back(slot);
    }
    return slots;
}

void BlastSlots(const std::vector<Handle<Slot>>& slots) {
    // Built before the first hit, so each cell is told of the same group.
    const HitContext context(slots, HitReason::BombExplosion);
    for (Slot& slot : Alive(slots)) slot.HitAndScore(context);
}

}  // namespace lark
