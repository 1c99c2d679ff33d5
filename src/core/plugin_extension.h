/*
 * Short helpers that change a transform or a drawable in place, repeat an action, or bring chance
 * into a number or a list. Those with `Local` in their name write the transform's own fields,
 * while the others go through its world setters. The random ones draw from `Random()`, except for
 * a `Shuffle` that is given a seed.
 */
#pragma once

#include <optional>
#include <utility>

#include "engine/render/drawable.h"
#include "engine/scene/transform.h"
#include "platform/random.h"

namespace lark::PluginExtension {

/// In the world.
inline void SetX(Transform& transform, float x) {
    // The world y is read and written back, so only x changes in the world, even where the parent
    // is turned.
    transform.SetWorldPosition({x, transform.WorldPosition().y});
}

inline void SetY(Transform& transform, float y) {
    transform.SetWorldPosition({transform.WorldPosition().x, y});
}

inline void SetZ(Transform& transform, float z) {
    transform.SetWorldZ(z);
}

/// The target's place in the world; the depth stays.
inline void SetPosition2D(Transform& transform, Vec2 target) {
    transform.SetWorldPosition(target);
}

inline void SetPosition2D(Transform& transform, const Transform& target) {
    SetPosition2D(transform, target.WorldPosition());
}

inline void SetLocalX(Transform& transform, float x) {
    transform.position.x = x;
}

inline void SetLocalY(Transform& transform, float y) {
    transform.position.y = y;
}

inline void SetLocalZ(Transform& transform, float z) {
    transform.z = z;
}

inline void MoveLocalX(Transform& transform, float x) {
    transform.position.x += x;
}

inline void MoveLocalY(Transform& transform, float y) {
    transform.position.y += y;
}

inline void MoveLocalZ(Transform& transform, float z) {
    transform.z += z;
}

inline void MoveLocalXYZ(Transform& transform, Vec3 delta) {
    transform.position += Vec2(delta);
    transform.z += delta.z;
}

/// In the plane, the depth kept.
inline void MoveLocalXYZ(Transform& transform, Vec2 delta) {
    MoveLocalXYZ(transform, Vec3(delta, 0));
}

inline void SetLocalScaleX(Transform& transform, float x) {
    transform.scale.x = x;
}

inline void SetLocalScaleY(Transform& transform, float y) {
    transform.scale.y = y;
}

inline void SetLocalScaleZ(Transform& transform, float z) {
    transform.scaleZ = z;
}

template <class Action>
void Times(int count, Action action) {
    // A count of zero or less runs nothing.
    for (int i = 0; i < count; ++i) action();
}

inline void SetColorAlpha(Drawable& graphic, float a) {
    graphic.color = graphic.color.WithAlpha(a);
}

/// Turns the object's top towards a point of the world, and then by `angle` more.
inline void LookAt2D(Transform& transform, Vec2 target, float angle = 0) {
    // An angle of 0 points right while an unturned object's top points up, hence the 90: a target
    // straight above gives 90 - 90 = 0.
    transform.SetWorldRotation(AngleOf(target - transform.WorldPosition()) + angle - 90);
}

inline void LookAt2D(Transform& transform, const Transform& target, float angle = 0) {
    LookAt2D(transform, target.WorldPosition(), angle);
}

inline float Delta(float number, float delta) {
    return number + Random().Range(-delta, delta);
}

/// `percent` is a fraction: 0.1 for a tenth either way.
inline float DeltaPercent(float number, float percent) {
    // 200 with 0.1 becomes `Delta(200, 20)`, somewhere from 180 to 220.
    return Delta(number, number * percent);
}

/// Unlike `std::shuffle`, a seed gives the same order with every standard library.
template <class List>
void Shuffle(List& list, std::optional<uint64_t> seed = {}) {
    RandomSource seeded(seed.value_or(0));
    // The test is whether a seed was given, not its value, so 0 is a seed like any other. A seeded
    // shuffle takes nothing from `Random()`.
    RandomSource& source = seed ? seeded : Random();
    for (size_t left = list.size(); left > 1; --left) {
        // Swaps a random one of the first `left` elements into the last open place, which is then
        // settled. The index must stay below `left`, so this relies on `Range` leaving out its
        // upper bound.
        std::swap(list[static_cast<size_t>(source.Range(0, static_cast<int>(left)))], list[left - 1]);
    }
}

}  // namespace lark::PluginExtension
