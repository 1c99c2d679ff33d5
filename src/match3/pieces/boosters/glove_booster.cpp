#include "match3/pieces/boosters/glove_booster.h"

#include "engine/scene/description.h"
#include "match3/pieces/effects/effect.h"

namespace lark {
namespace {

/// The effect's clip lands its blow then.
constexpr float kWindUpSeconds = 0.7f;

}  // namespace

void GloveBooster::Describe(Description<GloveBooster>& type) {
    type.Base<IBooster>().Field("strikeEffect", &GloveBooster::strikeEffect);
}

Sequence GloveBooster::Logic() {
    const Handle<Slot> slot = co_await WaitForTap(booster_board::BlowTargets());
    if (!slot) co_return;

    booster_board::RaiseMatchDate();
    EmitEffect(*strikeEffect, slot->Center()).Play();
    co_await Seconds(kWindUpSeconds);
    slot->HitAndScore();
    booster_board::StartMatching();
}

}  // namespace lark
