#pragma once

#include "core/ranges.h"
#include "match3/pieces/effects/strike_effect.h"

namespace lark {

/// A strike that first aims beside its target, so that no two take the same way.
class BowedStrike : public StrikeEffect {
public:
    static void Describe(Description<BowedStrike>& type);

    void Initialize() override;

    FloatRange speed{1, 1};
    FloatRange offsetDistace;  ///< World units.
    FloatRange offsetAngle;

protected:
    float _speed = 1;
    /// From the target to where it aims.
    Vec2 offset{0, 0};
};

}  // namespace lark
