/*
 * Plays the swap rule by itself. Work asks how to choose and hands over to PlaySwaps, which takes
 * the way of valuing a cell as a function and so does not depend on this player.
 */
#include "match3/session/players/match_three_swap_ai_player.h"

#include "core/collections.h"
#include "match3/session/board/running_level.h"
#include "match3/session/flow/session_info.h"
#include "match3/session/rules/match_three_swap_rule.h"

namespace lark {

bool MatchThreeSwapAIPlayer::IsSuitableFor(const SessionInfo& session) const {
    return session.rule && session.rule->Is<MatchThreeSwapRule>();
}

Sequence MatchThreeSwapAIPlayer::Work(SessionInfo& /*session*/) const {
    const std::optional<Selector> selector = co_await ChooseSelector();
    if (!selector) co_return;
    // Assess is protected, so the lambda made inside the member reaches it on behalf of the free
    // function.
    co_await PlaySwaps(*selector, +[](Slot& slot) { return Assess(slot); }, kSecondsAfterMove);
}

Sequence PlaySwaps(AIPlayer::Selector selector, int (*assess)(Slot&), float secondsAfterMove) {
    using Move = MatchThreeSwapRule::Move;
    const auto worth = [assess](const Move& move) {
        // A move with potential 3 whose pieces stand on cells worth 1, 0 and 2 is worth 6.
        int value = move.solution.potential;
        for (const ISlotContent& piece : Alive(move.solution.contents)) value += assess(*piece.slot);
        return value;
    };

    const Handle rule(RunningLevel::Rule().As<MatchThreeSwapRule>());
    while (rule) {
        // A busy board yields an empty list, so it shares the one-frame wait with a board that has
        // no moves.
        const std::vector<Move> moves = rule->GetMode() == PlayingMode::Wait ? rule->FindMoves() : std::vector<Move>{};
        if (moves.empty()) {
            co_await NextFrame();
            continue;
        }
        const Move move = selector == AIPlayer::Selector::Best ? Utils::GetMax(moves, worth) : Utils::GetRandom(moves);
        rule->StartSequence(rule->SwapByPlayerRoutine(Slot::all.Find(move.from), Slot::all.Find(move.to)));
        co_await Seconds(secondsAfterMove);
    }
}

}  // namespace lark
