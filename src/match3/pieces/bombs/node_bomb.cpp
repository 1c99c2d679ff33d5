/*
 * Settles on a colour, collects the cells to strike and sends an effect to each; the hit itself
 * comes from Deliver when the effect arrives. Destroying is Mixing without a partner, followed by
 * a wait for the clip. Mixing must set `targetColor` before it calls GetTargets, which reads it.
 */
#include "match3/pieces/bombs/node_bomb.h"

#include "engine/scene/description.h"
#include "match3/pieces/bombs/payload.h"
#include "match3/pieces/effects/strike_effect.h"
#include "match3/session/board/running_level.h"
#include "match3/session/board/slot.h"

namespace lark {
namespace {

constexpr float kFuseSeconds = 0.3f;

}  // namespace

void NodeBomb::Describe(Description<NodeBomb>& type) {
    type.Base<ISlotContent>()
        .Field("mixingPriority", &NodeBomb::mixingPriority)
        .Field("rocketEffect", &NodeBomb::rocketEffect);
}

Sequence NodeBomb::Destroying() {
    co_await Mixing(nullptr);
    co_await AnyClipEnd();
}

Sequence NodeBomb::Mixing(Handle<IChip> second) {
    Perform("Destroying");
    const Vec2 origin = transform().WorldPosition();
    targetColor = ChooseTargetColor(second.get());
    // A mixed bomb is hidden, not destroyed, so nothing else would show this.
    if (second && destroyingEffect) EmitEffect(*destroyingEffect, origin, targetColor).Play();

    // Only a partner that is a bomb travels along, as its template. Without one the payload is
    // empty and each strike is a plain hit.
    const Payload payload{second && second->bomb() ? TemplateOf(*second) : nullptr, targetColor, kFuseSeconds};
    const std::vector<Handle<Slot>> targets = GetTargets(second.get());
    const HitContext hit(targets, HitReason::Matching);
    for (Slot& target : Alive(targets)) {
        StrikeEffect& strike = EmitEffect(*rocketEffect, origin, targetColor);
        strike.SetTarget(target.object());
        strike.onReachCoroutine = Deliver(payload, target, hit);
        strike.Play();
    }
    co_return;
}

// The bomb's own colour comes first, then the partner's; if neither is a physical colour, chance
// picks one.
ItemColor NodeBomb::ChooseTargetColor(const IChip* second) const {
    if (ItemColorUtils::IsPhysicalColor(ColorOrUnknown())) return ColorOrUnknown();
    if (second && ItemColorUtils::IsPhysicalColor(second->ColorOrUnknown())) return second->ColorOrUnknown();
    return RunningLevel::RandomColor();
}

std::vector<Handle<Slot>> NodeBomb::GetTargets(const IChip* second) {
    const bool takesAll = second && second->Is<NodeBomb>();
    return Slot::allActive.Where([&](const Slot& cell) {
        // The two cells that take part in the mix are never targets.
        if (&cell == slot.get() || (second && &cell == second->slot.get())) return false;
        const ISlotContent* content = cell.GetCurrentContent();
        // Two colour bombs together strike whatever can be destroyed, of any colour.
        return takesAll ? content && content->destroyable() : cell.color() == targetColor;
    });
}

std::vector<Handle<Slot>> NodeGrayBomb::GetTargets(const IChip* second) {
    // The field of this class hides the one of the base, and the base reads its own. The copy
    // makes the bomb strike its own colour, whatever Mixing has just stored there.
    NodeBomb::targetColor = targetColor;
    return NodeBomb::GetTargets(second);
}

}  // namespace lark
