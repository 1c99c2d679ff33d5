/*
 * Fans one ray effect out to several sides: `SetSides` turns and stores the rays, and `Launch`
 * plays them together with the particles of its own tree.
 */
#include "match3/pieces/effects/line_explosion_effect.h"

namespace lark {

void LineExplosionEffect::Initialize() {
    const Object* child = object().FindChild("Effector");
    effector = child ? child->Get<IEffect>() : nullptr;
    ParticleEffect::Initialize();
}

void LineExplosionEffect::SetSides(std::span<const Side> sides) {
    if (!effector) return;
    for (const Side side : sides) {
        // The first side uses the child itself and later ones copy it, so three sides make two
        // copies.
        Object& ray = rays_.empty() ? effector->object() : effector->object().Instantiate(&object());
        ray.transform().rotation = Utils::ToAngle(side);
        rays_.emplace_back(ray.Require<IEffect>());
    }
}

void LineExplosionEffect::Launch() {
    for (IEffect& ray : Alive(rays_)) ray.Play();
    ParticleEffect::Launch();
}

bool LineExplosionEffect::IsComplete() const {
    return ParticleEffect::IsComplete() && effector;
}

}  // namespace lark
