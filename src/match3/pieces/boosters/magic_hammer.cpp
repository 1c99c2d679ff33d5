#include "match3/pieces/boosters/magic_hammer.h"

#include "engine/scene/description.h"
#include "match3/pieces/bombs/blast.h"
#include "match3/pieces/content/gravity_lock.h"
#include "match3/pieces/effects/line_explosion_effect.h"

namespace lark {
namespace {

/// The clip of `Hammer_FX` lands its blow then.
constexpr float kWindUpSeconds = 0.7f;
constexpr float kRayStepSeconds = 0.09f;

}  // namespace

void MagicHammer::Describe(Description<MagicHammer>& type) {
    type.Base<IBooster>()
        .Field("offset", &MagicHammer::offset)
        .Field("top", &MagicHammer::top)
        .Field("right", &MagicHammer::right)
        .Field("bottom", &MagicHammer::bottom)
        .Field("left", &MagicHammer::left)
        .Field("Hammer_FX", &MagicHammer::Hammer_FX)
        .Field("strikeEffect", &MagicHammer::strikeEffect);
}

std::vector<Side> MagicHammer::Sides() const {
    std::vector<Side> sides;
    if (top) sides.push_back(Side::Top);
    if (right) sides.push_back(Side::Right);
    if (bottom) sides.push_back(Side::Bottom);
    if (left) sides.push_back(Side::Left);
    return sides;
}

Sequence MagicHammer::Logic() {
    const Handle<Slot> slot = co_await WaitForTap(booster_board::BlowTargets());
    if (!slot) co_return;

    // Nothing may fall into the way of a ray.
    const GravityLock lock(*this);
    booster_board::RaiseMatchDate();
    EmitEffect(*Hammer_FX, slot->Center()).Play();
    co_await Seconds(kWindUpSeconds);

    Perform(kUse);
    IEffect& strike = EmitEffect(*strikeEffect, slot->Center(), slot->color());
    if (auto* rays = strike.As<LineExplosionEffect>()) rays->SetSides(Sides());
    strike.Play();
    slot->HitAndScore();
    co_await Fire({.center = slot->position, .sides = Sides(), .offset = offset, .stepSeconds = kRayStepSeconds});
}

}  // namespace lark
