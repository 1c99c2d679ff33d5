#include "house/rooms/items/item_effects.h"

#include "app/sound/audio_assistant.h"
#include "engine/animation/clip_player.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "house/rooms/items/item_handler.h"

namespace lark {
namespace {

/// The parts of a picture that the particles start in, as fractions of it.
constexpr Rect kFoot{{0.1f, 0.1f}, {0.9f, 0.2f}};
constexpr Rect kBody{{0.1f, 0.15f}, {0.9f, 0.9f}};

void Restart(Handle<ParticleSystem> particles, Sprite picture, Rect part) {
    if (!particles || !picture) return;
    const Rect& whole = picture.data().trim;
    particles->recipe.area = whole.Size() * part.Size();
    particles->transform().position = whole.At(part.Centre()) / Scenes::ArtPerUnit();
    particles->object().SetActive(false);
    particles->object().SetActive(true);
}

}  // namespace

void ItemEffects::Describe(Description<ItemEffects>& type) {
    type.Field("dust", &ItemEffects::dust)
        .Field("sparkles", &ItemEffects::sparkles)
        .Field("animator", &ItemEffects::animator);
}

void ItemEffects::OnCreate() {
    Require<ItemHandler>().PlayEffects.Add(*this, &ItemEffects::PlayParticleEffects);
}

void ItemEffects::PlayParticleEffects(bool effects) {
    if (!effects) return;
    AudioAssistant::Shot("UIButton");
    AudioAssistant::Shot("FurniturePick");
    Restart(dust, Require<ItemHandler>().ElementImage(), kFoot);
    Bounce();
}

void ItemEffects::PlayAccepted() {
    AudioAssistant::Shot("FurniturePlaced");
    AudioAssistant::Shot("Sparkle");
    Restart(sparkles, Require<ItemHandler>().ElementImage(), kBody);
    Bounce();
}

void ItemEffects::Bounce() {
    if (!animator) return;
    animator->Stop();
    animator->Play("BounceAnimation");
}

}  // namespace lark
