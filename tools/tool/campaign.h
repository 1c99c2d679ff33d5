#pragma once

#include "tool/driver.h"
#include "tool/script.h"

namespace lark::tool {

/// The script command: plays on from whatever is on the screen, by taps and `autoplay` alone, until the given level is
/// won and its stars are spent or, given none, until there are no more levels. It prints each purchase, and fails
/// where a player would be left with nothing to do.
void Campaign(Driver& driver, Words arguments);

}  // namespace lark::tool
