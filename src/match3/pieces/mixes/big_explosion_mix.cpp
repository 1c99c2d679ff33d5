/*
 * Hits the two rings of cells around a swap, the nearer one first, and then shows the reward of
 * both chips. `Prepare` has to save the cell, colour and rewards while the chips still stand,
 * because `Destroying` works from these values alone.
 */
#include "match3/pieces/mixes/big_explosion_mix.h"

#include "match3/pieces/effects/score_effect.h"
#include "match3/session/board/slot.h"

namespace lark {
namespace {

constexpr float kPushRadius = 8;
constexpr float kPushForce = 60;
constexpr float kRingSeconds = 0.1f;
constexpr float kScoreScale = 2;

}  // namespace

void BigExplosionMix::Prepare(IChip& firstChip, IChip& secondChip) {
    position = secondChip.slot->position;
    if (firstChip.colored()) color = firstChip.colored()->color();
    for (const IChip* chip : {&firstChip, &secondChip}) {
        if (chip->destroyable()) score += chip->destroyable()->destroyReward();
    }
}

Sequence BigExplosionMix::Destroying() {
    const Vec2 center = transform().WorldPosition();
    IChip::Explode(center, kPushRadius, kPushForce);

    const std::array rings{Ring(1), Ring(2)};
    std::vector<Handle<Slot>> group = rings[0];
    group.insert(group.end(), rings[1].begin(), rings[1].end());
    // One context naming the cells of both rings serves every hit, so it is built before the first
    // of them.
    const HitContext context(std::move(group), HitReason::BombExplosion);

    for (const auto& ring : rings) {
        for (Slot& slot : Alive(ring)) slot.HitAndScore(context);
        co_await Seconds(kRingSeconds);
    }
    ScoreEffect::ShowScore(center, score, color, kScoreScale);
}

std::vector<Handle<Slot>> BigExplosionMix::Ring(int distance) const {
    // Distance 0, the swap's own cell, is in neither ring.
    return Slot::allActive.Where(
        [&](const Slot& slot) { return slot.position.EightSideDistanceTo(position) == distance; });
}

}  // namespace lark
