#pragma once

#include "engine/scene/port.h"

/// What the economy needs of the floors above it.
namespace lark::economy_ports {

inline Port<bool()> isVideoReady{"economy_ports::isVideoReady"};

}  // namespace lark::economy_ports
