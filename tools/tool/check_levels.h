#pragma once

#include "tool/check.h"

namespace lark::tool {

/// Reads every level, and adds what is wrong with it, with the numbering or with the campaign as a whole.
void CheckLevels(Findings& findings);

}  // namespace lark::tool
