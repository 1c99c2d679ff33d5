/*
 * Spends the moves that are left on rockets, a limited number per run of Logic. Logic picks the
 * cells, launches a rocket at each with a short pause between, then waits until the rockets are
 * gone. A move is burnt when its rocket hits, not when it starts, so the count of moves is settled
 * only after that wait.
 */
#include "match3/session/bonuses/airstrike_bonus.h"

#include "app/project.h"
#include "core/content.h"
#include "engine/scene/description.h"
#include "match3/pieces/chips/chip.h"
#include "match3/pieces/effects/score_effect.h"
#include "match3/pieces/effects/strike_effect.h"
#include "match3/session/board/slot.h"
#include "match3/session/flow/level_rule.h"
#include "match3/session/flow/session_info.h"
#include "platform/random.h"

namespace lark {
namespace {

/// From a rocket's target to where it starts, in cells.
constexpr Vec2 kApproach{4, 12};
constexpr float kPushRadius = 3;
constexpr float kPushForce = 100;

std::vector<Handle<Slot>> ChooseTargets(int count) {
    std::vector<Handle<Slot>> slots;
    for (Slot& slot : Slot::allActive) slots.emplace_back(slot);
    while (std::ssize(slots) > count) slots.erase(slots.begin() + Random().Range(0, static_cast<int>(slots.size())));
    // Cells on one diagonal have the same sum, so (0, 2) and (1, 1) follow each other, after (0,
    // 0).
    std::ranges::stable_sort(slots, {}, [](Handle<Slot> slot) { return slot->position.x + slot->position.y; });
    return slots;
}

}  // namespace

void AirstrikeBonus::Describe(Description<AirstrikeBonus>& type) {
    type.Field("bombsCount", &AirstrikeBonus::bombsCount).Field("rocketEffect", &AirstrikeBonus::rocketEffect);
}

bool AirstrikeBonus::IsComplete() const {
    return SessionInfo::current->OutOfLimit();
}

Sequence AirstrikeBonus::Logic() {
    SessionInfo& session = *SessionInfo::current;
    ShowCoinBonus();

    std::vector<Handle<StrikeEffect>> rockets;
    // With 5 moves and a `bombsCount` of 8 at most 5 rockets start; with 12 moves, 8.
    for (Slot& slot : Alive(ChooseTargets(std::min(session.GetMovesCount(), bombsCount)))) {
        rockets.emplace_back(Launch(slot));
        StartRewarding(slot);
        if (IsSkipped()) co_return;
        co_await Seconds(0.1f);
    }
    ++session.rule->matchDate;
    for (EraseDead(rockets); !rockets.empty() && !IsSkipped(); EraseDead(rockets)) co_await Seconds(0.3f);
}

StrikeEffect& AirstrikeBonus::Launch(Slot& slot) {
    // `rocketEffect` has to be set by now.
    StrikeEffect& rocket = *Content::Emit(*rocketEffect);
    rocket.transform().SetWorldPosition(slot.transform().WorldPosition() + kApproach * Project::main->slot_offset);
    rocket.target = slot.object();
    // Connected before Play, so that the hit cannot come too early to be heard.
    rocket.onReach.Add(slot, &AirstrikeBonus::Hit);
    rocket.Play();
    return rocket;
}

void AirstrikeBonus::Hit(Slot& slot) {
    SessionInfo::current->BurnMove();
    const Vec2 centre = slot.transform().WorldPosition();
    IChip::Explode(centre, kPushRadius, kPushForce);

    int score = slot.Hit(std::nullopt);
    for (const Side side : Utils::allSides) {
        // Positions without an active cell, such as those past the edge, are passed over.
        if (Slot* near = Slot::allActive.Find(slot.position + side)) {
            score += near->Hit(HitContext(HitReason::BombExplosion));
        }
    }
    ScoreEffect::ShowScore(centre, score, slot.color(), /*scale=*/2);
}

}  // namespace lark
