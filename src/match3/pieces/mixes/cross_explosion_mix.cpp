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
    type.Base<IChipMix>().Field("sides", &CrossExplosionMix::sides).Field("offset", &CrossExplosionMix::offset);
}

void CrossExplosionMix::Prepare(IChip& firstChip, IChip& secondChip) {
    position_ = secondChip.slot->position;
    const ItemColor firstColor = firstChip.ColorOrUnknown();
    color_ = ItemColorUtils::IsPhysicalColor(firstColor) ? firstColor : secondChip.ColorOrUnknown();
}

void CrossExplosionMix::OnCreateDestroyingEffect(IEffect& effect) {
    auto* rays = effect.As<LineExplosionEffect>();
    if (!rays) return;
    rays->SetSides(sides);
    rays->Repaint(color_);
}

Sequence CrossExplosionMix::Destroying() {
    return Fire({.center = position_,
                 .sides = sides,
                 .offset = offset,
                 .firstDistance = 0,
                 .pushRadius = kPushRadius,
                 .pushForce = kPushForce});
}

}  // namespace lark
