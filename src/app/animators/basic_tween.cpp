/*
 * Drives one progress value that sets both the alpha and the scale of a window. Enabling runs it
 * from 0 to 1; TweenOutMethod replaces whatever runs in tween_ with the way back, then switches
 * the object off and raises the event.
 */
#include "app/animators/basic_tween.h"

#include "app/pages/tutorial_offer.h"
#include "engine/animation/tween.h"
#include "engine/scene/description.h"
#include "engine/ui/canvas_group.h"
#include "platform/log.h"

namespace lark {

void BasicTween::Describe(Description<BasicTween>& type) {
    type.Field("canvas", &BasicTween::canvas)
        .Field("scaleObject", &BasicTween::scaleObject)
        .Field("seconds", &BasicTween::seconds)
        .Field("initialScale", &BasicTween::initialScale)
        .Field("isStore", &BasicTween::isStore)
        .Field("EndedAnimationEvent", &BasicTween::EndedAnimationEvent)
        .Action("TweenOutMethod", &BasicTween::TweenOutMethod);
}

void BasicTween::TweenOutMethod() {
    // Both directions write the same alpha and scale, so the old one has to end first.
    tween_.Stop();
    tween_ = StartSequence(TweenOut());
}

void BasicTween::OnCreate() {
    if (!canvas) canvas = Require<CanvasGroup>();
    if (!scaleObject) scaleObject = object();
}

void BasicTween::OnEnable() {
    tween_ = StartSequence(TweenBetween(0, 1));
    if (!isStore) return;
    Log::Info("SHOWED_STORE");
    StartSequence(OfferTutorialSoon("Level08Store"));
}

Sequence BasicTween::TweenBetween(float from, float to) {
    co_await Tween({seconds}, [&](float t) {
        canvas->alpha = Lerp(from, to, t);
        // Scale follows the alpha just set: at 0.5, an initial 0.9 gives 0.95.
        scaleObject->transform().scale = Lerp(initialScale, Vec2(1), canvas->alpha);
    });
}

Sequence BasicTween::TweenOut() {
    co_await TweenBetween(1, 0);
    object().SetActive(false);
    EndedAnimationEvent.Invoke();
}

}  // namespace lark
