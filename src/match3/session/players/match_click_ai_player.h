#pragma once

#include "match3/session/players/ai_player.h"

namespace lark {

/// Clears areas. It taps a bomb only when there is no area left: the rule takes a bomb for a move, so such a board
/// is never shuffled, and a player who waited for an area would wait for good.
class MatchClickAIPlayer final : public AIPlayerOf<MatchClickAIPlayer> {
public:
    bool IsSuitableFor(const SessionInfo& session) const override;
    Sequence Play(Selector selector) const override;

private:
    /// Null when there is nothing to tap.
    static Slot* ChooseCell(Selector selector);
};

}  // namespace lark
