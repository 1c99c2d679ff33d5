#pragma once

#include <optional>
#include <utility>

#include "engine/scene/transform.h"
#include "platform/random.h"

namespace lark::PluginExtension {

/// In the world.
inline void SetX(Transform& transform, float x) {
    transform.SetWorldPosition({x, transform.WorldPosition().y});
}

inline void SetY(Transform& transform, float y) {
    transform.SetWorldPosition({transform.WorldPosition().x, y});
}

/// Turns the object's top towards a point of the world, and then by `angle` more.
inline void LookAt2D(Transform& transform, Vec2 target, float angle = 0) {
    transform.SetWorldRotation(AngleOf(target - transform.WorldPosition()) + angle - 90);
}

inline float Delta(float number, float delta) {
    return number + Random().Range(-delta, delta);
}

/// `percent` is a fraction: 0.1 for a tenth either way.
inline float DeltaPercent(float number, float percent) {
    return Delta(number, number * percent);
}

/// Unlike `std::shuffle`, a seed gives the same order with every standard library.
template <class List>
void Shuffle(List& list, std::optional<uint64_t> seed = {}) {
    RandomSource seeded(seed.value_or(0));
    RandomSource& source = seed ? seeded : Random();
    for (size_t left = list.size(); left > 1; --left) {
        std::swap(list[static_cast<size_t>(source.Range(0, static_cast<int>(left)))], list[left - 1]);
    }
}

}  // namespace lark::PluginExtension
