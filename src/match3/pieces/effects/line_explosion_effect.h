#pragma once

#include <span>

#include "core/side.h"
#include "match3/pieces/effects/particle_effect.h"

namespace lark {

/// Rays from one point. Its inactive child "Effector" is one ray, pointing right.
class LineExplosionEffect final : public ParticleEffect {
public:
    void Initialize() override;
    /// Before `Play`.
    void SetSides(std::span<const Side> sides);

    bool IsComplete() const override;

    /// The ray of its child "Effector", the first of its rays.
    Handle<IEffect> effector;

private:
    void Launch() override;

    std::vector<Handle<IEffect>> rays_;
};

}  // namespace lark
