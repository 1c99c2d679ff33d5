#include "app/animators/parallax.h"

#include "engine/animation/clip_player.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/screen.h"
#include "engine/scene/description.h"

namespace lark {

void Parallax::Describe(Description<Parallax>& type) {
    type.Field("parallaxCamera", &Parallax::parallaxCamera)
        .Field("pivot", &Parallax::pivot)
        .Field("start", &Parallax::start)
        .Field("end", &Parallax::end)
        .Field("curve", &Parallax::curve);
}

void Parallax::OnLateFrame() {
    const Object& followed = pivot ? *pivot : object();
    const Vec2 onScreen = parallaxCamera ? parallaxCamera->WorldToScreen(followed.transform().WorldPosition())
                                         : ScreenPositionOf(followed);
    const float progress = InverseLerp(start, end, onScreen.y / Screen::Size().y + 0.5f);
    if (std::exchange(posedAt_, progress) != progress) Pose(curve.easing ? curve.easing(progress) : progress);
}

bool ParseValue(std::string_view text, Parallax::Curve& curve) {
    curve.easing = EasingFunctions::Find(text);
    return curve.easing != nullptr;
}

void ParallaxAnimator::Pose(float progress) {
    ClipPlayer& player = Require<ClipPlayer>();
    player.Sample(player.defaultClip, progress * player.defaultClip.length());
}

void ParallaxTweenAnimator::Describe(Description<ParallaxTweenAnimator>& type) {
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
        .Field("endColor", &ParallaxTweenAnimator::endColor);
}

void ParallaxTweenAnimator::Pose(float progress) {
    if (position) transform().position = Lerp(startPosition, endPosition, progress);
    if (rotation) transform().rotation = LerpAngle(startRotation, endRotation, progress);
    if (scale) transform().scale = Lerp(startScale, endScale, progress);
    if (color) Require<Drawable>().color = Lerp(startColor, endColor, progress);
}

}  // namespace lark
