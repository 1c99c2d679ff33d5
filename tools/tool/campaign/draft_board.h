#pragma once

#include "tool/campaign/draft.h"

namespace lark::tool {

// Drawings as level files have them (docs/levels.md).

std::string SlotsElement(const Draft& draft);
/// The rows of a shape's walls or arrows.
std::string DrawSigns(const Shape& shape);

}  // namespace lark::tool
