#pragma once

#include "match3/session/players/ai_player.h"

namespace lark {

class MatchThreeSwapAIPlayer final : public AIPlayer {
public:
    bool IsSuitableFor(const SessionInfo& session) const override;
    Sequence Work(SessionInfo& session) const override;
};

/// What the swap player plays once it knows how to choose, each piece a move takes worth `assess` of its cell: swaps
/// for as long as the rule lasts, waiting `secondsAfterMove` after each.
Sequence PlaySwaps(AIPlayer::Selector selector, int (*assess)(Slot&), float secondsAfterMove);

}  // namespace lark
