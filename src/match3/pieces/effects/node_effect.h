#pragma once

#include "engine/effects/trail.h"
#include "match3/pieces/effects/strike_bow.h"
#include "match3/pieces/effects/strike_effect.h"

namespace lark {

/// Arrives after `1 / speed` seconds, however far it has to go.
class NodeEffect : public StrikeEffect {
public:
    static void Describe(Description<NodeEffect>& type) { strike_bow::DescribeBow(type.Base<StrikeEffect>()); }

    void Initialize() override {
        trail = Get<Trail>();
        strike_bow::DrawBow(*this);
        StrikeEffect::Initialize();
    }

    Handle<Trail> trail;
    FloatRange speed{1, 1};
    FloatRange offsetDistace;  ///< World units.
    FloatRange offsetAngle;
    float _speed = 1;
    /// From the target to where it aims.
    Vec2 offset{0, 0};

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
