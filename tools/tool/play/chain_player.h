#pragma once

#include "tool/play/autoplayer.h"

namespace lark::tool {

/// Plays chain levels, for which the game itself has no player.
class ChainPlayer final : public AutoplayerOf<ChainPlayer> {
public:
    bool IsSuitableFor(const SessionInfo& session) const override;
    Sequence Play(Selector selector) const override;
};

}  // namespace lark::tool
