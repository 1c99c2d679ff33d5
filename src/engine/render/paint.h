#pragma once

#include "engine/math/color.h"

namespace lark {

struct HsvShift {
    float hue = 0;  ///< Degrees: 120 turns red to green.
    float saturation = 1;
    float value = 1;

    bool operator==(const HsvShift&) const = default;
};

/// How a shape is coloured.
struct Paint {
    Color color;
    bool additive = false;
    HsvShift shift;
    /// Whether a sprite shown far below its size is smoothed, which takes a draw call of its own.
    bool smooth = true;
};

}  // namespace lark
