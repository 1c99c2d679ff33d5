#pragma once

#include "match3/pieces/effects/strike_bow.h"
#include "match3/pieces/effects/strike_effect.h"

namespace lark {

/// Closes in at `speed` world units a second, while its aim settles on the target.
class RocketEffect final : public StrikeEffect {
public:
    static void Describe(Description<RocketEffect>& type) { strike_bow::DescribeBow(type.Base<StrikeEffect>()); }

    void Initialize() override {
        strike_bow::DrawBow(*this);
        StrikeEffect::Initialize();
    }

    FloatRange speed{1, 1};
    FloatRange offsetDistace;  ///< World units.
    FloatRange offsetAngle;
    float _speed = 1;
    /// From the target to where it aims.
    Vec2 offset{0, 0};

private:
    Vec2 GetNewPosition(Vec2 goal) override;

    /// How far it flies for each unit that its aim moves.
    std::optional<float> distance;
};

}  // namespace lark
