#pragma once

#include "tool/driver.h"
#include "tool/script.h"

namespace lark::tool {

// Script commands.

void Shot(Driver& driver, Words arguments);
void Strip(Driver& driver, Words arguments);

}  // namespace lark::tool
