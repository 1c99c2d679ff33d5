#include "match3/pieces/bombs/payload.h"

#include "match3/session/board/field_assistant.h"

namespace lark {

Sequence Deliver(Payload payload, Handle<Slot> slot, HitContext context) {
    // A chip that is already going has been counted by the goals, and would be counted again if it were replaced.
    if (payload.bomb && slot->PlainChip() && !slot->chip()->destroying()) {
        const Handle<ISlotContent> bomb = FieldAssistant::main->Add(*payload.bomb, slot.get(), payload.color);
        co_await Seconds(payload.fuseSeconds);
        if (!bomb || bomb->destroying()) co_return;
    }
    slot->HitAndScore(context);
}

Handle<IChip> TemplateOf(const IChip& chip) {
    return chip.original() ? chip.original()->Get<IChip>() : nullptr;
}

}  // namespace lark
