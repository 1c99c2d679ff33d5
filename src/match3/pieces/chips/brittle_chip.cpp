/*
 * Breaks the piece through a notice sent when some slot content is about to be destroyed: if that
 * content was matched beside it, the piece has its own slot hit.
 */
#include "match3/pieces/chips/brittle_chip.h"

#include "app/project.h"
#include "engine/scene/description.h"
#include "match3/pieces/content/neighbours.h"
#include "match3/pieces/effects/effect.h"
#include "match3/session/board/slot.h"

namespace lark {

void BrittleChip::Describe(Description<BrittleChip>& type) {
    type.Base<ISlotContent>();
}

void BrittleChip::Initialize() {
    IChip::Initialize();
    Project::onSlotContentPrepareToDestroy.Add(*this, &BrittleChip::OnContentDestroy);
}

void BrittleChip::OnContentDestroy(ISlotContent& content) {
    // The notice comes for contents anywhere, so one already breaking, out of its cell or told of
    // itself drops out first.
    if (destroying() || !slot || &content == this || content.Is<IMuffled>()) return;
    if (FeelsNeighbours() && IsMatchedBeside(content, *slot)) slot->HitAndScore();
}

Sequence BrittleChip::Destroying() {
    Perform("Destroying");
    co_await ClipEnd("Destroying");
}

}  // namespace lark
