#pragma once

#include "engine/scene/port.h"

/// What a level needs of the floors above it.
namespace lark::match3_ports {

/// True while a dialogue forbids setting off a bomb with a tap.
inline Port<bool()> isBombTapLimited{"match3_ports::isBombTapLimited"};

}  // namespace lark::match3_ports
