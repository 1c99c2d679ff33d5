#pragma once

#include "match3/pieces/effects/effect.h"

namespace lark {

class ParticleSystem;

/// Lasts as long as the longest of the particle systems of its tree: one run and the life of its last particle.
class ParticleEffect : public IEffect {
public:
    bool IsComplete() const override;
    std::vector<std::string> GetSoundNames() const override { return {"Destroying"}; }

protected:
    void Launch() override;

    /// The last particle system of its tree, once launched.
    Handle<ParticleSystem> ps;

private:
    /// Game time at which the last of its particles is over.
    double deathTime = 0;
};

}  // namespace lark
