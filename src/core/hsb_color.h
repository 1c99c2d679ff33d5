#pragma once

#include <string>

#include "engine/math/color.h"

namespace lark {

/// Hue (in turns), saturation, brightness and alpha, each in [0, 1].
struct HSBColor {
    static HSBColor FromColor(const Color& color);
    /// The hue goes the short way round; black and grey take the other colour's. `t` is clamped.
    static HSBColor Lerp(const HSBColor& from, const HSBColor& to, float t);

    Color ToColor() const;
    std::string ToString() const;

    float h = 0;
    float s = 0;
    float b = 0;
    float a = 1;
};

}  // namespace lark
