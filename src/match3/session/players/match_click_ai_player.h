#pragma once

#include "match3/session/players/ai_player.h"

namespace lark {

/// Clears areas; it never taps a bomb, and with no area left it starts nothing.
class MatchClickAIPlayer final : public AIPlayer {
public:
    bool IsSuitableFor(const SessionInfo& session) const override;
    Sequence Work(SessionInfo& session) const override;

private:
    /// Null when there is nothing to tap.
    static Slot* ChooseCell(Selector selector);
};

}  // namespace lark
