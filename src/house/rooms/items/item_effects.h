#pragma once

#include "engine/scene/component.h"

namespace lark {

class ClipPlayer;
class ParticleSystem;

/// Makes a piece of furniture bounce in a puff of dust when a design is tried on, and sparkle when one is kept.
class ItemEffects : public Component {
public:
    static void Describe(Description<ItemEffects>& type);

    void PlayParticleEffects(bool effects);
    void PlayAccepted();

    void OnCreate() override;

    Handle<ParticleSystem> dust;
    Handle<ParticleSystem> sparkles;
    Handle<ClipPlayer> animator;

private:
    void Bounce();
};

}  // namespace lark
