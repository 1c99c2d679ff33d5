#pragma once

#include "tool/check.h"

namespace lark::tool {

/// Every language has the same keys, among them all that scenes and templates use, and every placeholder of a label
/// can be filled.
void CheckPhrases(Findings& findings);

}  // namespace lark::tool
