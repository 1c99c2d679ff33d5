#pragma once

#include "engine/scene/component.h"

namespace lark {

class ClipPlayer;

/// Makes a piece of furniture bounce in a puff of dust and sparkles when a design is tried on.
class ItemEffects : public Component {
public:
    static void Describe(Description<ItemEffects>& type);

    void PlayParticleEffects(bool effects);

    void OnCreate() override;

    /// Started again at each display with effects.
    Handle<Object> particles;
    Handle<ClipPlayer> animator;
};

}  // namespace lark
