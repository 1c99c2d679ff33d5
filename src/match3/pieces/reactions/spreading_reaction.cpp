/*
 * Spreads a kind of piece to one random neighbouring cell, while derived classes decide what is a
 * source, where it may go and how it is placed.
 */
#include "match3/pieces/reactions/spreading_reaction.h"

#include "core/collections.h"
#include "match3/session/board/slot.h"
#include "platform/random.h"

namespace lark {

bool SpreadingReaction::CanSpreadTo(const Slot& slot) const {
    return slot.chip() != nullptr;
}

Sequence SpreadingReaction::React() {
    // Reading the flag also clears it, so one crush holds back one reaction only.
    if (crushed_ && std::exchange(*crushed_, false)) co_return;

    std::vector<Handle<Slot>> candidates;
    for (const Slot& source : Slot::allActive) {
        if (!IsSource(source)) continue;
        for (const Side side : Utils::straightSides) {
            Slot* near = source[side];
            if (!near || !near->isActiveSlot || near->block || IsSource(*near) || !CanSpreadTo(*near)) continue;
            // A cell that touches two sources is listed once, which keeps it from being drawn more
            // often.
            if (std::ranges::count(candidates, Handle(near)) == 0) candidates.emplace_back(near);
        }
    }
    if (candidates.empty()) co_return;

    SpreadTo(*Utils::GetRandom(candidates));
    co_yield ReactionResult::Gravity;
}

}  // namespace lark
