/*
 * Turns the screen height of a followed object into a progress, and the progress into a pose.
 * Progress does the measuring for both animators: ParallaxAnimator uses it to pick a moment of a
 * clip, ParallaxTweenAnimator to blend between two stored sets of values. The tween also remembers
 * its last input and result, to skip frames in which nothing changed. Both return early without a
 * camera, which Progress itself does not check.
 */
#include "app/animators/parallax.h"

#include "app/utils/lists.h"
#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/description.h"

namespace lark {

void Parallax::Describe(Description<Parallax>& type) {
    type.Field("parallaxCamera", &Parallax::parallaxCamera)
        .Field("pivot", &Parallax::pivot)
        .Field("start", &Parallax::start)
        .Field("end", &Parallax::end)
        .Field("linear", &Parallax::linear)
        .Field("curve", &Parallax::curve);
}

float Parallax::Progress() const {
    const Vec2 onScreen = parallaxCamera->WorldToScreen(Followed().transform().WorldPosition());
    // Adding 0.5 moves the zero from the middle of the screen to its bottom. On a screen 1000
    // high, y = 250 is height 0.75; with start 0.5 and end 1 that gives 0.5. A start above the end
    // reverses the direction, but the two must differ, as their difference is the divisor.
    const float progress = (onScreen.y / Screen::Size().y + 0.5f - start) / (end - start);
    return linear ? progress : curve.easing(progress);
}

bool ParseValue(std::string_view text, Parallax::Curve& curve) {
    curve.easing = EasingFunctions::Find(text);
    // A null easing means that the name was not found, and is reported as a failed parse.
    return curve.easing != nullptr;
}

void ParallaxAnimator::OnFrame() {
    if (!parallaxCamera) return;
    ClipPlayer& player = Require<ClipPlayer>();
    // Progress is a share of the clip's length: 0.5 of a two-second clip samples it at one second.
    // It is passed on unclamped, unlike in Apply.
    player.Sample(player.defaultClip, Progress() * player.defaultClip.length());
}

void ParallaxTweenAnimator::Describe(Description<ParallaxTweenAnimator>& type) {
    // Brings in the camera, pivot and range fields, so scene data can set them on this type too.
    type.Base<Parallax>()
        .Field("position", &ParallaxTweenAnimator::position)
        .Field("rotation", &ParallaxTweenAnimator::rotation)
        .Field("scale", &ParallaxTweenAnimator::scale)
        .Field("color", &ParallaxTweenAnimator::color)
        .Field("startPosition", &ParallaxTweenAnimator::startPosition)
        .Field("endPosition", &ParallaxTweenAnimator::endPosition)
        .Field("startRotation", &ParallaxTweenAnimator::startRotation)
        .Field("endRotation", &ParallaxTweenAnimator::endRotation)
        .Field("startScale", &ParallaxTweenAnimator::startScale)
        .Field("endScale", &ParallaxTweenAnimator::endScale)
        .Field("startColor", &ParallaxTweenAnimator::startColor)
        .Field("endColor", &ParallaxTweenAnimator::endColor)
        .Action("SetStart", &ParallaxTweenAnimator::SetStart)
        .Action("SetEnd", &ParallaxTweenAnimator::SetEnd)
        .Action("GetStartFromCurrent", &ParallaxTweenAnimator::GetStartFromCurrent)
        .Action("GetEndFromCurrent", &ParallaxTweenAnimator::GetEndFromCurrent)
        .Action("Inverse", &ParallaxTweenAnimator::Inverse);
}

void ParallaxTweenAnimator::GetStartFromCurrent() {
    startPosition = transform().position;
    startRotation = transform().rotation;
    startScale = transform().scale;
    // Without a sprite renderer the stored colour stays as it was.
    if (const auto* drawn = Get<SpriteRenderer>()) startColor = drawn->color;
}

void ParallaxTweenAnimator::GetEndFromCurrent() {
    endPosition = transform().position;
    endRotation = transform().rotation;
    endScale = transform().scale;
    if (const auto* drawn = Get<SpriteRenderer>()) endColor = drawn->color;
}

void ParallaxTweenAnimator::Inverse() {
    CUtils::Swap(startPosition, endPosition);
    CUtils::Swap(startRotation, endRotation);
    CUtils::Swap(startScale, endScale);
}

void ParallaxTweenAnimator::OnLateFrame() {
    if (!parallaxCamera) return;
    const Vec2 pivotPosition = Followed().transform().WorldPosition();
    // The remembered position starts out empty, which equals no position, so the first frame with
    // a camera gets past this test.
    if (pivotPosition == lastPivotPosition_) return;
    const float progress = Progress();
    // A pivot that moves sideways can keep its height; the pose is then already right.
    if (progress == lastProgress_) return;
    Apply(progress);
    lastProgress_ = progress;
    lastPivotPosition_ = pivotPosition;
}

void ParallaxTweenAnimator::Apply(float progress) {
    const float t = Clamp01(progress);
    if (position) transform().position = Lerp(startPosition, endPosition, t);
    if (rotation) transform().rotation = LerpAngle(startRotation, endRotation, t);
    if (scale) transform().scale = Lerp(startScale, endScale, t);
    if (color) {
        if (auto* drawn = Get<SpriteRenderer>()) drawn->color = Lerp(startColor, endColor, t);
    }
}

}  // namespace lark
