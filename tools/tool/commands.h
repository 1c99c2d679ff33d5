#pragma once

#include "tool/driver.h"
#include "tool/script.h"

namespace lark::tool {

/// Throws `Failure` for an unknown command or a wrong number of arguments.
void Validate(const Script::Line& line);

/// Plays one line. Throws `Failure`, also when a fault is logged meanwhile.
void Perform(Driver& driver, const Script::Line& line);

}  // namespace lark::tool
