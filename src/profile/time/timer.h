#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace lark::Timer {

using TaskTimer = std::function<void()>;

/// The component that the last delayed call runs on.
inline Handle<Component> behaviour;

/// Calls `task` once after `delay` seconds of game time, unless `behaviour` is destroyed or deactivated first.
inline void Schedule(Component& behaviour, float delay, TaskTimer task) {
    Timer::behaviour = behaviour;
    behaviour.StartSequence(After(delay, std::move(task)));
}

}  // namespace lark::Timer
