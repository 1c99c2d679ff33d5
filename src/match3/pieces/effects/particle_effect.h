#pragma once

#include "match3/pieces/effects/effect.h"

namespace lark {

class ParticleSystem;

/// Lasts until the particles of its whole tree are gone.
class ParticleEffect : public IEffect {
public:
    bool IsComplete() const override;
    std::vector<std::string> GetSoundNames() const override { return {"Destroying"}; }

protected:
    void Launch() override;

private:
    std::vector<Handle<ParticleSystem>> systems_;
};

}  // namespace lark
