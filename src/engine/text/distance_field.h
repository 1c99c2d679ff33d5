#pragma once

#include "platform/bitmap.h"

namespace lark {

/// Turns a shape's coverage into its distance field, at half the resolution and with `reach` texels of margin all
/// round. A texel is 0.5 on the outline, 0 at `reach` texels outside it, and would be 1 as far inside.
platform::Bitmap HalfSizeDistanceField(const platform::Bitmap& coverage, int reach);

}  // namespace lark
