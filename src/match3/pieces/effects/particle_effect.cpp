/*
 * Plays the particle systems of its tree and works out at launch when the last particle will be
 * gone.
 */
#include "match3/pieces/effects/particle_effect.h"

#include "engine/effects/particle_system.h"
#include "engine/sequence/time.h"
#include "platform/random.h"

namespace lark {

void ParticleEffect::Launch() {
    if (sound) sound->Play("Destroying");
    // One seed for the whole tree, so that its systems scatter together.
    const auto seed = static_cast<uint32_t>(CosmeticRandom().Next());
    float lifetime = 0;
    for (ParticleSystem& system : Alive(object().GetAllInChildren<ParticleSystem>())) {
        ps = system;
        if (!system.IsPlaying()) {
            system.Reseed(seed);
            system.Play();
        }
        // A system of duration 1 with particles living up to 0.5 needs 1.5 seconds; with no
        // systems this stays 0 and the effect is complete at once.
        lifetime = std::max(lifetime, system.duration + system.recipe.life.max);
    }
    deathTime = Time::Now() + lifetime;
}

bool ParticleEffect::IsComplete() const {
    return Time::Now() >= deathTime;
}

}  // namespace lark
