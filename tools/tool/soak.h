#pragma once

#include "tool/driver.h"
#include "tool/script.h"

namespace lark::tool {

/// The script command: a monkey that also wins levels, uses the keys, leaves the game, changes the clock and spoils
/// the network, and that fails as soon as something holds that never should.
void Soak(Driver& driver, Words arguments);

}  // namespace lark::tool
