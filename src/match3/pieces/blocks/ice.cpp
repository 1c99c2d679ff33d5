/*
 * Draws the ice of a board as one shared sheet, rebuilt when a new piece has frozen and when one
 * starts to break. Breaking also raises crushed, the static flag that IceReaction passes to its
 * base class.
 */
#include "match3/pieces/blocks/ice.h"

#include "app/project.h"
#include "engine/run_reset.h"
#include "engine/scene/description.h"
#include "match3/pieces/chips/stone_chip.h"
#include "match3/pieces/content/neighbours.h"
#include "match3/session/board/field_assistant.h"
#include "match3/session/level/slot_settings.h"

namespace lark {
namespace {

// The flag is static and outlives the pieces that set it, so it needs a reset of its own.
const RunReset kForgetCrush{[] { Ice::crushed = false; }};

}  // namespace

void Ice::Describe(Description<Ice>& type) {
    type.Base<ISlotContent>().Field("slotRenderer", &Ice::slotRenderer);
}

void Ice::Initialize() {
    IBlock::Initialize();
    Project::onSlotContentPrepareToDestroy.Add(*this, &Ice::OnContentDestroy);
}

void Ice::EmitRenderer() const {
    // Cells are found by this object's name, so the name must match the one in the level's
    // settings.
    renderer.EmitRenderer(*slotRenderer, [&](const SlotSettings& cell) { return HasBlockNamed(cell, object().name); });
}

Sequence Ice::Freeze() {
    co_await AnyClipEnd();
    Rebuild();
}

void Ice::OnContentDestroy(ISlotContent& content) {
    // Ice that is already breaking takes no further hit from another chip destroyed beside it.
    if (!destroying() && IsMatchedBeside(content, *slot) && !content.Is<StoneChip>()) slot->HitAndScore();
}

Sequence Ice::Destroying() {
    crushed = true;
    Rebuild();
    Perform("Destroying");
    co_await ClipEnd("Destroying");
}

void IceReaction::SpreadTo(Slot& slot) const {
    // The chip in the cell is not hit first, since ice can contain one.
    FieldAssistant::main->Add<Ice>(&slot);
}

}  // namespace lark
