/*
 * A stone hears of every piece about to be destroyed, and hits its own cell when a matched chip
 * goes there or beside it.
 */
#include "match3/pieces/chips/stone_chip.h"

#include "app/project.h"
#include "match3/pieces/content/neighbours.h"
#include "match3/session/board/slot.h"

namespace lark {

bool IsMatchBeside(const IChip& chip, const ISlotContent& content) {
    if (chip.destroying() || !chip.slot || &content == &chip || content.Is<StoneChip>()) return false;
    return IsMatchedBeside(content, *chip.slot);
}

void StoneChip::Initialize() {
    IChip::Initialize();
    Project::onSlotContentPrepareToDestroy.Add(*this, &StoneChip::OnContentDestroy);
}

void StoneChip::OnContentDestroy(ISlotContent& content) {
    // The order matters: `slot` may be null until `IsMatchBeside` has passed.
    if (IsMatchBeside(*this, content) && !slot->block) slot->HitAndScore();
}

Sequence StoneChip::Destroying() {
    Perform("Destroying");
    co_await ClipEnd("Destroying");
}

}  // namespace lark
