#pragma once

#include <optional>
#include <string>

#include "engine/animation/easing_functions.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace lark {

class Camera;

/// Poses its object by how high a pivot stands on the screen.
class Parallax : public Component {
public:
    /// An easing by name. Without one, the pose follows the height evenly.
    struct Curve {
        Easing easing = nullptr;
    };

    static void Describe(Description<Parallax>& type);

    void SetCamera(Handle<Camera> camera) { parallaxCamera = camera; }

    /// When empty, the main camera, or the screen itself for a part of the interface.
    Handle<Camera> parallaxCamera;
    /// When empty, the object itself.
    Handle<Object> pivot;
    // The heights at which the animation begins and ends: 0 is the bottom of the screen and 1 its top.
    float start = 0;
    float end = 1;
    Curve curve;

    void OnLateFrame() final;

private:
    /// `progress` is in [0, 1] before the curve.
    virtual void Pose(float progress) = 0;

    std::optional<float> posedAt_;
};

bool ParseValue(std::string_view text, Parallax::Curve& curve);

/// Scrubs the default clip of its object's `ClipPlayer`.
class ParallaxAnimator final : public Parallax {
    void Pose(float progress) override;
};

/// Blends each property whose flag is set.
class ParallaxTweenAnimator final : public Parallax {
public:
    static void Describe(Description<ParallaxTweenAnimator>& type);

    bool position = false;
    bool rotation = false;
    bool scale = false;
    bool color = false;
    Vec2 startPosition{};
    Vec2 endPosition{};
    float startRotation = 0;
    float endRotation = 0;
    Vec2 startScale{1, 1};
    Vec2 endScale{1, 1};
    Color startColor;
    Color endColor;

private:
    void Pose(float progress) override;
};

}  // namespace lark
