#include "match3/pieces/blocks/counting_block.h"

#include "engine/scene/description.h"
#include "engine/ui/text.h"
#include "match3/session/board/slot.h"

namespace lark {

void CountingBlock::Describe(Description<CountingBlock>& type) {
    type.Base<ISlotContent>().Field("counter", &CountingBlock::counter);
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
