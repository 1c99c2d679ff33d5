/*
 * Gives the surface that all instances share a renderer template, and a test that picks the cells
 * whose settings name a block like this object.
 */
#include "match3/pieces/blocks/undead_blocker.h"

#include "engine/scene/description.h"
#include "match3/session/level/slot_settings.h"

namespace lark {

void UndeadBlocker::Describe(Description<UndeadBlocker>& type) {
    type.Base<ISlotContent>().Field("slotRenderer", &UndeadBlocker::slotRenderer);
}

void UndeadBlocker::EmitRenderer() const {
    renderer.EmitRenderer(*slotRenderer, [&](const SlotSettings& cell) { return HasBlockNamed(cell, object().name); });
}

}  // namespace lark
