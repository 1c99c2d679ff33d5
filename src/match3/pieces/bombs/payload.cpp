/*
 * Ends a strike at its cell, with a hit straight away or with a bomb that is placed first and hit
 * after its fuse.
 */
#include "match3/pieces/bombs/payload.h"

#include "match3/session/board/field_assistant.h"

namespace lark {

Sequence Deliver(Payload payload, Handle<Slot> slot, HitContext context) {
    if (payload.bomb && slot->PlainChip()) {
        const Handle<ISlotContent> bomb = FieldAssistant::main->Add(*payload.bomb, slot.get(), payload.color);
        co_await Seconds(payload.fuseSeconds);
        // During the fuse something else may have removed the bomb or set it off; a hit now would
        // strike the cell a second time.
        if (!bomb || !bomb->destroyable() || bomb->destroying()) co_return;
    }
    slot->HitAndScore(context);
}

// A chip without an original gives an empty handle, which Deliver treats as a plain hit.
Handle<IChip> TemplateOf(const IChip& chip) {
    return chip.original() ? chip.original()->Get<IChip>() : nullptr;
}

}  // namespace lark
