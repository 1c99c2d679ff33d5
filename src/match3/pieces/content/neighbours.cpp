/*
 * Tells pieces whether a chip going nearby was matched, judging by the context of its last hit.
 */
#include "match3/pieces/content/neighbours.h"

#include "match3/session/board/slot.h"

namespace lark {

bool IsMatchedChip(const ISlotContent& content) {
    return content.slot && content.context && content.context->reason == HitReason::Matching && content.Is<IChip>();
}

bool IsMatchedBeside(const ISlotContent& content, const Slot& slot) {
    // Distance 0 is the cell itself.
    return IsMatchedChip(content) && content.slot->position.FourSideDistanceTo(slot.position) <= 1;
}

}  // namespace lark
