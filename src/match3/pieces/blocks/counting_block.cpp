/*
 * Gives blocks that wear a number their chain count, their counter display and their closing
 * animation. Derived blocks call CountStack while pressed and pass what is left to ShowCount. They
 * end through Break, or straight through Open, which does not detach them from the cell.
 */
#include "match3/pieces/blocks/counting_block.h"

#include "core/collections.h"
#include "engine/scene/description.h"
#include "engine/ui/text.h"
#include "match3/pieces/chips/simple_chip.h"
#include "match3/session/board/running_level.h"
#include "match3/session/board/slot.h"
#include "match3/session/flow/level_rule.h"
#include "match3/session/rules/match_chain_rule.h"

namespace lark {

template <std::derived_from<IBlock> Piece>
void Counting<Piece>::Describe(Description<Counting>& type) {
    type.template Base<ISlotContent>().Field("counter", &Counting::counter);
}

template <std::derived_from<IBlock> Piece>
int Counting<Piece>::CountSimpleChips(const std::vector<Handle<Slot>>& chain) {
    // Empty handles are skipped, and the type has to be SimpleChip itself, so other pieces in the
    // chain add nothing.
    return Utils::Count(chain,
                        [](Handle<Slot> slot) { return slot && slot->GetCurrentType() == &TypeOf<SimpleChip>(); });
}

template <std::derived_from<IBlock> Piece>
bool Counting<Piece>::CountStack() {
    const auto* rule = RunningLevel::Rule().As<MatchChainRule>();
    // On false, stack keeps its old value, so callers check the result before they use it.
    if (!pressed || !rule) return false;
    stack = CountSimpleChips(rule->slot_stack);
    return true;
}

template <std::derived_from<IBlock> Piece>
void Counting<Piece>::ShowCount(int count) {
    counter->text = std::to_string(std::max(count, 0));
    counter->object().SetActive(count > 0);
}

template <std::derived_from<IBlock> Piece>
Sequence Counting<Piece>::Break() {
    // Break is not a coroutine, so the detach happens at the call itself. Open still reads slot
    // afterwards and relies on the detach leaving it set.
    this->slot->DetachContent(*this);
    return Open();
}

template <std::derived_from<IBlock> Piece>
Sequence Counting<Piece>::Open() {
    ShowCount(0);
    this->slot->gravity = true;
    this->Perform("Destroying");
    co_await this->ClipEnd("Destroying");
}

// The template bodies live in this file, so a new Piece needs a line here and an extern one in the
// header.
template class Counting<IBlock>;
template class Counting<IBigBlock>;

}  // namespace lark
