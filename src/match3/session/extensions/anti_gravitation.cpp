#include "match3/session/extensions/anti_gravitation.h"

#include "engine/scene/description.h"
#include "match3/session/board/slot.h"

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
        slot.falling.clear();
        for (const Side side : SidesAt(slot.position, gravity)) slot.falling.push_back({side, nullptr});
        slot.CulculateFallingSlot();
        if (slot.falling.empty() || !GravParticle) continue;

        GravParticle->Instantiate(&slot.object()).transform().rotation = Utils::ToAngle(slot.falling.back().side);
    }
}

}  // namespace lark
