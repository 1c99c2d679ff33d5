#include "match3/pieces/effects/particle_effect.h"

#include "engine/effects/particle_system.h"

namespace lark {

void ParticleEffect::Launch() {
    if (sound) sound->Play("Destroying");
    systems_ = object().GetAllInChildren<ParticleSystem>();
    for (ParticleSystem& system : Alive(systems_)) {
        if (!system.IsAlive() && system.IsActiveAndEnabled()) system.Play();
    }
}

bool ParticleEffect::IsComplete() const {
    return std::ranges::none_of(systems_, [](Handle<ParticleSystem> system) { return system && system->IsAlive(); });
}

}  // namespace lark
