#pragma once

#include "match3/pieces/effects/bowed_strike.h"

namespace lark {

/// Arrives after `1 / speed` seconds, however far it has to go.
class NodeEffect : public BowedStrike {
protected:
    Vec2 GetNewPosition(Vec2 goal) override {
        wayLeft_ = std::max(0.f, wayLeft_ - Time::Delta() * _speed);
        return Lerp(goal + offset * wayLeft_, startPosition, wayLeft_);
    }

private:
    float wayLeft_ = 1;
};

}  // namespace lark
