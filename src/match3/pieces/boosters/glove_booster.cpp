/*
 * Waits for a tap on a cell that a blow can reach, plays the effect there, and hits the cell 0.7
 * seconds later. The match date is raised first, so that the pieces are old enough for the hit to
 * count.
 */
#include "match3/pieces/boosters/glove_booster.h"

#include "engine/scene/description.h"
#include "match3/pieces/boosters/booster_assistant.h"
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
    const Handle<Slot> target = co_await WaitForTap(booster_board::BlowTargets());
    if (!target) co_return;

    booster_board::RaiseMatchDate();
    EmitEffect(*strikeEffect, target->Center()).Play();
    co_await Seconds(kWindUpSeconds);
    target->HitAndScore();
    // After the hit, so that a waiting rule looks at the board as the blow left it.
    booster_board::StartMatching();
    slot = nullptr;
    BoosterAssistant::main->boosterMode.reset();
}

}  // namespace lark
