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

void CountingBlock::Describe(Description<CountingBlock>& type) {
    type.Base<ISlotContent>().Field("counter", &CountingBlock::counter);
}

int CountingBlock::CountSimpleChips(const std::vector<Handle<Slot>>& chain) {
    return Utils::Count(chain,
                        [](Handle<Slot> slot) { return slot && slot->GetCurrentType() == &TypeOf<SimpleChip>(); });
}

bool CountingBlock::CountStack() {
    const auto* rule = RunningLevel::Rule().As<MatchChainRule>();
    if (!pressed || !rule) return false;
    stack = CountSimpleChips(rule->slot_stack);
    return true;
}

void CountingBlock::ShowCount(int count) {
    counter->text = std::to_string(std::max(count, 0));
    counter->object().SetActive(count > 0);
}

Sequence CountingBlock::Break() {
    ShowCount(0);
    slot->DetachContent(*this);
    slot->gravity = true;
    Perform("Destroying");
    co_await ClipEnd("Destroying");
}

}  // namespace lark
