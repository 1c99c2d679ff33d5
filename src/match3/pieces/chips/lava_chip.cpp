/*
 * Lava takes over chips in two ways: `LavaChipReaction` spreads it to meltable cells, and mixing
 * it sets off an eruption. The eruption hits the surrounding cells at once, then throws gobs that
 * turn their targets to lava when they land. Destroyed lava raises `crushed`, which the reaction
 * hands to its base.
 */
#include "match3/pieces/chips/lava_chip.h"

#include "core/collections.h"
#include "engine/run_reset.h"
#include "engine/scene/description.h"
#include "match3/pieces/bombs/blast.h"
#include "match3/pieces/effects/score_effect.h"
#include "match3/pieces/effects/strike_effect.h"
#include "match3/session/board/field_assistant.h"
#include "platform/random.h"

namespace lark {
namespace {

constexpr float kPushRadius = 5;
constexpr float kPushForce = 60;
constexpr float kScoreScale = 2;
constexpr int kFewestGobs = 3;
constexpr int kMostGobs = 8;

/// An eruption may aim at any chip but the lava's own kind, even one that is going.
bool IsMeltable(const Slot& slot) {
    const IChip* chip = slot.FreeChip();
    return chip && chip->destroyable() && !chip->Is<LavaChip>();
}

void PourLava(Slot& slot) {
    FieldAssistant::main->Add<LavaChip>(&slot);
}

// Runs when a gob arrives, by which time the cell may have changed. One that has lost its chip on
// the way still gets lava.
void LandGob(Slot& slot) {
    // A chip that has begun to go has been counted already: replaced, it would be counted again.
    if (const IChip* chip = slot.chip(); chip && chip->destroying()) return;
    PourLava(slot);
}

const RunReset kForgetCrush{[] { LavaChip::crushed = false; }};

}  // namespace

void LavaChip::Describe(Description<LavaChip>& type) {
    type.Base<StoneChip>().Field("rocketEffect", &LavaChip::rocketEffect);
}

Sequence LavaChip::Mixing(Handle<IChip> second) {
    const Vec2 origin = transform().WorldPosition();
    if (destroyingEffect) EmitEffect(*destroyingEffect, origin).Play();
    IChip::Explode(origin, kPushRadius, kPushForce);
    BlastNeighbours();
    ThrowGobs(second->slot);
    // Nothing above waits: both chips leave the board at the first wait, and the steps need the
    // cells of both.
    co_return;
}

void LavaChip::BlastNeighbours() const {
    // With this reason the chips destroyed here do not pass for matched, so they break no stone
    // beside them.
    const HitContext blast(HitReason::BombExplosion);
    const std::vector<Handle<Slot>> neighbours = SlotsAround(slot->position);
    int score = 0;
    for (Slot& near : Alive(neighbours)) score += near.Hit(blast);
    ScoreEffect::ShowScore(slot->Center(), score, ItemColor::Uncolored, kScoreScale);
}

void LavaChip::ThrowGobs(Handle<Slot> spared) const {
    std::vector<Handle<Slot>> targets = Utils::Unsort(Slot::allActive.Where(
        [&](const Slot& cell) { return &cell != slot.get() && &cell != spared.get() && IsMeltable(cell); }));
    // Cut after the shuffle, so the targets that stay are random. The minimum keeps `resize` from
    // adding empty handles: with only 2 meltable cells, 2 gobs fly.
    targets.resize(std::min<size_t>(targets.size(), Random().Range(kFewestGobs, kMostGobs + 1)));

    for (Slot& target : Alive(targets)) {
        StrikeEffect& gob = EmitEffect(*rocketEffect, transform().WorldPosition());
        gob.SetTarget(target.object());
        // The lava is poured on arrival, so the target and this listener are set before the gob is
        // played.
        gob.onReach.Add(target, LandGob);
        gob.Play();
    }
}

bool LavaChipReaction::IsSource(const Slot& slot) const {
    return slot.FreeChip() && slot.chip()->Is<LavaChip>();
}

bool LavaChipReaction::CanSpreadTo(const Slot& slot) const {
    return IsMeltable(slot);
}

// `Hide` kills the chip without `Destruction`, so none of that sequence's events is sent and no
// reward is paid.
void LavaChipReaction::SpreadTo(Slot& slot) const {
    // Removed first, so that no goal takes it for collected.
    slot.chip()->Hide();
    PourLava(slot);
}

}  // namespace lark
