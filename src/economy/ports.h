#pragma once

#include <functional>

#include "engine/scene/port.h"

/// What the economy needs of the floors above it.
namespace lark::economy_ports {

inline Port<bool()> isVideoReady{"economy_ports::isVideoReady"};
/// Plays a rewarded video. `reward` is paid if it is watched to its end; without one, what the scene usually pays.
inline Port<void(std::function<void()> reward)> showVideo{"economy_ports::showVideo"};

}  // namespace lark::economy_ports
