#pragma once

#include <string>

#include "engine/animation/easing_functions.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace lark {

class Camera;

/// Poses its object by how high a pivot stands on the screen.
class Parallax : public Component {
public:
    /// An easing by name, used when `linear` is off.
    struct Curve {
        Easing easing = EasingFunctions::linear;
    };

    static void Describe(Description<Parallax>& type);

    void SetCamera(Handle<Camera> camera) { parallaxCamera = camera; }

    /// Nothing moves until it has one.
    Handle<Camera> parallaxCamera;
    /// When empty, the object itself.
    Handle<Object> pivot;
    // The heights at which the animation begins and ends: 0 is the bottom of the screen and 1 its top.
    float start = 0;
    float end = 1;
    /// Follows the height evenly; else by `curve`.
    bool linear = true;
    Curve curve;

protected:
    const Object& Followed() const { return pivot ? *pivot : object(); }
    /// 0 at `start` and 1 at `end`, beyond them outside; then shaped by the curve.
    float Progress() const;
};

bool ParseValue(std::string_view text, Parallax::Curve& curve);

/// Scrubs the default clip of its object's `ClipPlayer`.
class ParallaxAnimator final : public Parallax {
public:
    void OnFrame() override;
};

/// Blends each property whose flag is set, between its start and end values.
class ParallaxTweenAnimator final : public Parallax {
public:
    static void Describe(Description<ParallaxTweenAnimator>& type);

    // For whoever lays the scene out: pose it at one end, or take the present pose as that end.
    void SetStart() { Apply(0); }
    void SetEnd() { Apply(1); }
    void GetStartFromCurrent();
    void GetEndFromCurrent();
    /// Swaps the ends of the position, the rotation and the scale.
    void Inverse();

    bool position = false;
    bool rotation = false;
    bool scale = false;
    bool color = false;  ///< Of its sprite renderer.
    Vec2 startPosition{};
    Vec2 endPosition{};
    float startRotation = 0;  ///< Degrees.
    float endRotation = 0;
    Vec2 startScale{1, 1};
    Vec2 endScale{1, 1};
    Color startColor;
    Color endColor;

    void OnLateFrame() override;

private:
    /// `progress` is clamped to [0, 1].
    void Apply(float progress);

    float lastProgress_ = -1000;
    std::optional<Vec2> lastPivotPosition_;
};

}  // namespace lark
