#pragma once

#include "engine/effects/trail.h"
#include "match3/pieces/effects/bowed_strike.h"

namespace lark {

/// Arrives after `1 / speed` seconds, however far it has to go.
class NodeEffect : public BowedStrike {
public:
    void Initialize() override {
        trail = Get<Trail>();
        BowedStrike::Initialize();
    }

    Handle<Trail> trail;

protected:
    Vec2 GetNewPosition(Vec2 goal) override {
        time = std::max(0.f, time - Time::Delta() * _speed);
        return Lerp(goal + offset * time, startPosition, time);
    }

    /// Lets its trail fade.
    Sequence Death() override {
        if (trail) co_await Seconds(trail->time);
    }

    /// The share of the way still to go, from 1 to 0.
    float time = 1;
};

}  // namespace lark
