#pragma once

#include "match3/pieces/content/slot_content.h"

namespace lark {

/// Lies in a cell beside its chip and shares that chip's hits. A cell may have any number.
class ISlotModifier : public ISlotContent {};

}  // namespace lark
