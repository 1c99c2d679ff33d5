#pragma once

#include "match3/session/players/ai_player.h"

namespace lark {

class MatchThreeSwapAIPlayer final : public AIPlayer {
public:
    bool IsSuitableFor(const SessionInfo& session) const override;
    Sequence Work(SessionInfo& session) const override;
};

}  // namespace lark
