/*
 * Decides where a group gathers and which table row it fits. The gathering cell is sought in
 * order: a piece that the player just moved, then a square's own cell or the crossing of a row and
 * a column, then the middle of the list, and last a random piece that passes the condition. The
 * moved cells come from the swap rule's shared `lastSwaped`, so the answer depends on when it is
 * asked.
 */
#include "match3/session/rules/solution.h"

#include "core/collections.h"
#include "engine/scene/description.h"
#include "match3/session/board/slot.h"
#include "match3/session/rules/match_three_swap_rule.h"
#include "platform/random.h"

namespace lark {
namespace {

// True for the crossing of a row and a column. With (1,2), (2,2), (3,2), (3,3) and (3,4), only
// (3,2) shares a line with all the others. Each piece must exist and have a cell.
bool IsInLineWithAll(const Slot& slot, const std::vector<Handle<ISlotContent>>& pieces) {
    return std::ranges::all_of(pieces, [&](Handle<ISlotContent> piece) {
        return piece->slot->x() == slot.x() || piece->slot->y() == slot.y();
    });
}

}  // namespace

Slot* Solution::GetCenteredSlot(Condition condition) const {
    const std::vector<Handle<Slot>>& lastSwaped = MatchThreeSwapRule::lastSwaped;
    // A null piece fails even when there is no condition.
    const auto passes = [condition](const ISlotContent* piece) { return piece && (!condition || condition(*piece)); };
    std::vector<Handle<ISlotContent>> passing;
    std::ranges::copy_if(contents, std::back_inserter(passing),
                         [&](Handle<ISlotContent> piece) { return passes(piece.get()); });

    for (const ISlotContent& piece : Alive(passing)) {
        if (std::ranges::count(lastSwaped, piece.slot) > 0) return piece.slot.get();
    }
    if (square) {
        Slot* origin = Slot::all.Find(int2{x, y});
        if (origin && (!condition || passes(origin->GetCurrentContent()))) return origin;
        if (!passing.empty()) return Utils::GetRandom(passing)->slot.get();
        return contents.empty() ? nullptr : Utils::GetRandom(contents)->slot.get();
    }
    // Equal sizes mean that every piece passed and so none is null, as IsInLineWithAll requires.
    if (horizontal && vertical && passing.size() == contents.size()) {
        for (const ISlotContent& piece : Alive(passing)) {
            if (IsInLineWithAll(*piece.slot, contents)) return piece.slot.get();
        }
    }
    if (contents.empty()) return nullptr;
    // A `count` of 3 picks index 1; 4 and 5 both pick index 2.
    const Handle<ISlotContent> heart = contents[count / 2];
    if (passes(heart.get())) return heart->slot.get();
    return passing.empty() ? nullptr : Utils::GetRandom(passing)->slot.get();
}

void Combination::Describe(Description<Combination>& type) {
    type.Field("bomb", &Combination::bomb).Field("type", &Combination::type).Field("minCount", &Combination::minCount);
}

bool Combination::Fits(const Solution& group) const {
    if (group.count < minCount) return false;
    // Horizontal and Vertical refuse a group that runs both ways, leaving it to Cross. Lined
    // accepts whatever Any does, once `minCount` is met.
    switch (type) {
        case Type::Horizontal: return group.horizontal && !group.vertical;
        case Type::Vertical: return group.vertical && !group.horizontal;
        case Type::Cross: return group.horizontal && group.vertical;
        case Type::Square: return group.square;
        case Type::Lined:
        case Type::Any: return true;
    }
    return false;
}

}  // namespace lark
