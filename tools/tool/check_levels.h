#pragma once

#include "tool/check.h"

namespace lark::tool {

/// Reads every level, and adds what is wrong with it or with the numbering.
void CheckLevels(Findings& findings);

}  // namespace lark::tool
