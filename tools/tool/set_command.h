#pragma once

#include "tool/script.h"

namespace lark::tool {

class Driver;

/// `level N`, `stars N`, `items.NAME N` or `key KEY VALUE [text]`: changes the saved game, so that a journey can
/// begin in the middle of one.
void Set(Driver& driver, Words arguments);

}  // namespace lark::tool
