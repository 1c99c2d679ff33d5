/*
 * Replaces each slot's directions of fall with the sides that are switched on in the level's entry
 * for its position.
 */
#include "match3/session/extensions/anti_gravitation.h"

#include "engine/scene/description.h"
#include "match3/session/board/slot.h"
#include "platform/log.h"

namespace lark {

void AntiGravitation::Describe(Description<AntiGravitation>& type) {
    type.Field("GravParticle", &AntiGravitation::GravParticle);
}

std::vector<Side> AntiGravitation::SidesAt(int2 position, const LevelExtensionInfo& gravity) {
    const SlotExtension* entry = gravity.GetSlot(position);
    std::vector<Side> sides;
    for (const Side side : Utils::straightSides) {
        if (entry && (*entry)[EnumName(side)].Bool()) sides.push_back(side);
    }
    return sides;
}

void AntiGravitation::Setup(const LevelExtensionInfo& gravity) {
    for (Slot& slot : Slot::all) {
        Object* arrow = GravParticle ? &GravParticle->Instantiate(&slot.object()) : nullptr;
        // Cleared even where there is no entry, which leaves such a cell with no direction at all.
        slot.falling.clear();
        for (const Side side : SidesAt(slot.position, gravity)) {
            Log::Info("SIDE{}", EnumName(side));
            slot.falling.push_back({side, nullptr});
            // A cell has one arrow, so with several sides it ends up turned to the last.
            if (arrow) arrow->transform().rotation = Utils::ToAngle(side);
        }
        // Runs once the list is whole, since the sides are pushed without their slots.
        slot.CulculateFallingSlot();
    }
}

}  // namespace lark
