#pragma once

#include "engine/animation/easing_functions.h"
#include "engine/scene/component.h"
#include "engine/sequence/waits.h"

namespace lark {

struct Pace {
    float seconds = 0.25f;
    Easing easing = EasingFunctions::linear;
    Timebase timebase = Timebase::Game;
};

/// Calls `apply` with the eased progress once a frame, from 0 at once to exactly 1. When it is awaited, `apply` may
/// capture by reference.
///
///     co_await Tween({0.3f, EasingFunctions::easeOutQuad}, [&](float t) { group->alpha = t; });
template <class Apply>
Sequence Tween(Pace pace, Apply apply) {
    for (float elapsed = 0; elapsed < pace.seconds; elapsed += Time::MotionDelta(pace.timebase)) {
        apply(pace.easing(elapsed / pace.seconds));
        co_await NextFrame();
    }
    apply(1.f);
}

// These go from where the object is to a local value, and let go of an object that is destroyed on the way.

Sequence MoveTo(Handle<Object> object, Vec2 position, Pace pace);
Sequence ScaleTo(Handle<Object> object, Vec2 scale, Pace pace);

}  // namespace lark
