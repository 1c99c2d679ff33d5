#pragma once

#include "engine/math/float_range.h"
#include "engine/scene/component.h"

namespace lark {

class ClipPlayer;

/// What the events of a piece's clips can call.
class ChipAnimationEvent final : public Component {
public:
    static void Describe(Description<ChipAnimationEvent>& type);

    /// Blends into one of the `ClipPlayer`'s clips.
    void PlayAnimation(std::string_view name);
    /// Only complains: a piece must leave the board by way of its cell.
    void DestroySelf();
    void DestroyIt() { object().Destroy(); }
    void SoundShot(std::string_view name);
};

/// Sets the pace and the phase of its object's default clip.
class AnimationSpeed final : public Component {
public:
    static void Describe(Description<AnimationSpeed>& type);

    void OnStart() override;

    float speed = 1;
    float offset = 0;  ///< A fraction of the clip.
    bool realTimeScale = false;
    Handle<ClipPlayer> anim;
    /// The name of the clip that it paces.
    std::string state;
};

/// Turns and scales its object by chance, once. A range without width leaves its property alone.
class RandomTransform final : public Component {
public:
    static void Describe(Description<RandomTransform>& type);

    void OnCreate() override;

    FloatRange rotationZ;
    FloatRange scaleX;
    FloatRange scaleY;
    FloatRange scale;
};

/// Shifts the colours of its object's sprite, and is then gone.
class HSVSprite final : public Component {
public:
    static void Describe(Description<HSVSprite>& type);

    void OnCreate() override;

    float hue = 0;  ///< Degrees.
    float saturation = 1;
    float value = 1;
};

}  // namespace lark
