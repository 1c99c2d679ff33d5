/*
 * Plays one move in each run of Logic, at a raised time scale, and is complete once the session is
 * out of its limit. The best move goes through the same routine as a player's swap.
 */
#include "match3/session/bonuses/auto_play_bonus.h"

#include "core/collections.h"
#include "match3/pieces/content/gravity_lock.h"
#include "match3/session/board/slot.h"
#include "match3/session/flow/session_info.h"
#include "match3/session/rules/match_three_swap_rule.h"

namespace lark {
namespace {

constexpr float kTimeScale = 10;
constexpr int kPointsPerUnplayedMove = 10;

Sequence TurnMovesIntoScore(SessionInfo& session) {
    // Ends when BurnMove finds nothing to burn; 5 burnt moves add 50 points.
    while (session.BurnMove()) {
        session.AddScorePoint(kPointsPerUnplayedMove);
        co_await Seconds(0.1f);
    }
}

}  // namespace

bool AutoPlayBonus::IsCompatibleWith(const LevelRule& rule) const {
    return rule.Is<MatchThreeSwapRule>();
}

bool AutoPlayBonus::IsComplete() const {
    return SessionInfo::current->OutOfLimit();
}

Sequence AutoPlayBonus::Logic() {
    Time::SetScale(kTimeScale);
    co_await While(GravityLock::IsHeld);

    SessionInfo& session = *SessionInfo::current;
    auto& rule = session.rule->Require<MatchThreeSwapRule>();
    // Shuffle is tried only when no move exists. If it succeeds, the moves are searched afresh
    // below, so `best` comes from the new board.
    if (!rule.IsThereAnyMoves() && !rule.Shuffle(/*immediate=*/false)) co_return co_await TurnMovesIntoScore(session);

    const auto best = Utils::GetMax(rule.FindMoves(), &MatchThreeSwapRule::Move::potencial);
    session.BurnMove();
    co_await rule.SwapByPlayerRoutine(Slot::all.Find(best.from), Slot::all.Find(best.to));
}

}  // namespace lark
