#pragma once

#include "match3/session/players/ai_player.h"

namespace lark {

/// Clears areas. It taps a bomb only when there is no area left.
class MatchClickAIPlayer final : public AIPlayer {
public:
    bool IsSuitableFor(const SessionInfo& session) const override;
    Sequence Play(Selector selector) const override;

private:
    static Slot* ChooseCell(Selector selector);
};

}  // namespace lark
