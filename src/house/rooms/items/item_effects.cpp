/*
 * Answers the item's `PlayEffects` event with a sound, particles and a bounce. The event also
 * comes with false, for changes that should stay quiet, and then nothing happens. Particles and
 * animator are both optional.
 */
#include "house/rooms/items/item_effects.h"

#include "app/sound/audio_assistant.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/description.h"
#include "house/rooms/items/item_handler.h"

namespace lark {

void ItemEffects::Describe(Description<ItemEffects>& type) {
    type.Field("particles", &ItemEffects::particles).Field("animator", &ItemEffects::animator);
}

void ItemEffects::OnCreate() {
    Require<ItemHandler>().PlayEffects.Add(*this, &ItemEffects::PlayParticleEffects);
}

void ItemEffects::PlayParticleEffects(bool effects) {
    if (!effects) return;
    AudioAssistant::Shot("UIButton");
    if (particles) {
        // Particles left active by the last display would not start again without being switched
        // off first.
        if (particles->IsActiveSelf()) particles->SetActive(false);
        particles->SetActive(true);
    }
    if (animator) {
        animator->Stop();
        animator->Play("BounceAnimation");
    }
}

}  // namespace lark
