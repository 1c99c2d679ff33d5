#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace lark {

/// Both ends are included, and either may be the greater.
struct FloatRange {
    constexpr FloatRange(float only = 0) : min(only), max(only) {}
    constexpr FloatRange(float min, float max) : min(min), max(max) {}

    /// Finds "(0.5,2)" anywhere in the text: no signs, no blanks. Throws `std::invalid_argument`.
    static FloatRange Parse(std::string_view text);
    std::string ToString() const;

    constexpr float interval() const { return std::max(min, max) - std::min(min, max); }
    constexpr bool IsInRange(float value) const { return value >= std::min(min, max) && value <= std::max(min, max); }
    /// `t` is clamped.
    constexpr float Lerp(float t) const { return min + (max - min) * std::clamp(t, 0.f, 1.f); }

    bool operator==(const FloatRange&) const = default;

    float min;
    float max;
};

/// "min max", "(min,max)", or one number for both.
bool ParseValue(std::string_view text, FloatRange& value);

}  // namespace lark
