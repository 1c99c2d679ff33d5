#pragma once

#include "match3/session/players/ai_player.h"

namespace lark::tool {

/// Plays chain levels, for which the game itself has no player.
class ChainPlayer final : public AIPlayerOf<ChainPlayer> {
public:
    /// Null under any other rule.
    static std::unique_ptr<AIPlayer> Create(const SessionInfo& session);

    bool IsSuitableFor(const SessionInfo& session) const override;
    Sequence Play(Selector selector) const override;
};

}  // namespace lark::tool
