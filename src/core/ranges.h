#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/math/float_range.h"

namespace lark {

class Regex;

/// Both ends are included, and either may be the greater.
struct IntRange {
    struct Iterator {
        int operator*() const { return static_cast<int>(value); }
        void operator++() { ++value; }
        bool operator==(const Iterator&) const = default;

        long long value;
    };

    constexpr IntRange(int only = 0) : min(only), max(only) {}
    constexpr IntRange(int min, int max) : min(min), max(max) {}

    /// "(2,5)", found anywhere in a text: no signs, no blanks.
    static const Regex& parser();
    static constexpr const char* format = "({0},{1})";
    /// Throws `std::invalid_argument` when the text holds no such pair.
    static IntRange Parse(std::string_view text);
    std::string ToString() const;
    constexpr IntRange GetClone() const { return *this; }

    constexpr int Min() const { return std::min(min, max); }
    constexpr int Max() const { return std::max(min, max); }
    constexpr int interval() const { return Max() - Min(); }
    constexpr int count() const { return interval() + 1; }
    constexpr bool IsInRange(int value) const { return value >= Min() && value <= Max(); }
    /// `t` is clamped, and a half rounds to the even neighbour.
    int Lerp(float t) const;

    Iterator begin() const { return {Min()}; }
    Iterator end() const { return {Max() + 1LL}; }
    bool operator==(const IntRange&) const = default;

    int min;
    int max;
};

/// "min max", "(min,max)", or one number for both.
bool ParseValue(std::string_view text, IntRange& value);

}  // namespace lark
