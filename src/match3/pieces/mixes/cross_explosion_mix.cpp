/*
 * Fires a blast from the cell of a swap along the sides that `Sides` gives. `Prepare` saves that
 * cell and a colour, the effect's hook turns the rays to the same sides, and `Destroying` leaves
 * the work to `Fire`.
 */
#include "match3/pieces/mixes/cross_explosion_mix.h"

#include "engine/scene/description.h"
#include "match3/pieces/bombs/blast.h"
#include "match3/pieces/effects/line_explosion_effect.h"
#include "match3/session/board/slot.h"

namespace lark {
namespace {

constexpr float kPushRadius = 4;
constexpr float kPushForce = 20;

}  // namespace

void CrossExplosionMix::Describe(Description<CrossExplosionMix>& type) {
    LineDirections::Describe(type.Base<IChipMix>());
    type.Field("offset", &CrossExplosionMix::offset);
}

void CrossExplosionMix::Prepare(IChip& firstChip, IChip& secondChip) {
    position = secondChip.slot->position;
    for (const IChip* chip : {&firstChip, &secondChip}) {
        // The first chip's colour wins over the second's; with no physical colour on either,
        // `color` keeps its initial value.
        if (!ItemColorUtils::IsPhysicalColor(chip->ColorOrUnknown())) continue;
        color = chip->ColorOrUnknown();
        break;
    }
}

void CrossExplosionMix::OnCreateDestroyingEffect(IEffect& effect) {
    auto* rays = effect.As<LineExplosionEffect>();
    if (!rays) return;
    // Has to happen before the effect is played, because its launch starts just the rays that
    // exist by then.
    rays->SetSides(Sides());
    rays->Repaint(color);
}

Sequence CrossExplosionMix::Destroying() {
    return Fire({.center = position,
                 .sides = Sides(),
                 .offset = offset,
                 .firstDistance = 0,
                 .pushRadius = kPushRadius,
                 .pushForce = kPushForce});
}

}  // namespace lark
