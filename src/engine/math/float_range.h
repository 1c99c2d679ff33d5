#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace lark {

class Regex;

/// Both ends are included, and either may be the greater.
struct FloatRange {
    constexpr FloatRange(float only = 0) : min(only), max(only) {}
    constexpr FloatRange(float min, float max) : min(min), max(max) {}

    /// "(0.5,2)", found anywhere in a text: no signs, no blanks.
    static const Regex& parser();
    static constexpr const char* format = "({0},{1})";
    /// Throws `std::invalid_argument` when the text holds no such pair.
    static FloatRange Parse(std::string_view text);
    std::string ToString() const;
    constexpr FloatRange GetClone() const { return *this; }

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
