#pragma once

#include "match3/pieces/effects/bowed_strike.h"

namespace lark {

/// Closes in at `speed` world units a second, while its aim settles on the target.
class RocketEffect final : public BowedStrike {
private:
    Vec2 GetNewPosition(Vec2 goal) override;

    /// How far it flies for each unit that its aim moves.
    std::optional<float> distance;
};

}  // namespace lark
