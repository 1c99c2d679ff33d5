/*
 * Moves one field of a transform to a target over time, through a coroutine template shared by way
 * of a member pointer.
 */
#include "engine/animation/tween.h"

namespace lark {
namespace {

template <class V>
Sequence TweenField(Handle<Object> object, V Transform::* field, V to, Pace pace) {
    if (!object) co_return;
    const V from = object->transform().*field;
    co_await Tween(pace, [&](float t) {
        // At 1 the target itself is stored, so no rounding from Lerp remains.
        if (object) object->transform().*field = t == 1 ? to : Lerp(from, to, t);
    });
}

}  // namespace

Sequence MoveTo(Handle<Object> object, Vec2 position, Pace pace) {
    return TweenField(object, &Transform::position, position, pace);
}

Sequence ScaleTo(Handle<Object> object, Vec2 scale, Pace pace) {
    return TweenField(object, &Transform::scale, scale, pace);
}

}  // namespace lark
