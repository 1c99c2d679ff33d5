#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace lark::Timer {

using TaskTimer = std::function<void()>;

/// Calls `task` once after `delay` seconds of game time, unless `behaviour` is destroyed or deactivated first.
inline void Schedule(Component& behaviour, float delay, TaskTimer task) {
    behaviour.StartSequence(After(delay, std::move(task)));
}

}  // namespace lark::Timer
