#include "match3/pieces/effects/particle_effect.h"

#include "engine/effects/particle_system.h"
#include "engine/sequence/time.h"

namespace lark {

void ParticleEffect::Launch() {
    if (sound) sound->Play("Destroying");
    float lifetime = 0;
    for (ParticleSystem& system : Alive(object().GetAllInChildren<ParticleSystem>())) {
        if (!system.IsAlive() && system.IsActiveAndEnabled()) system.Play();
        lifetime = std::max(lifetime, system.duration + system.recipe.life.max);
    }
    deathTime = Time::Now() + lifetime;
}

bool ParticleEffect::IsComplete() const {
    return Time::Now() >= deathTime;
}

}  // namespace lark
