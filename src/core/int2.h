#pragma once

#include <algorithm>
#include <compare>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/math/vector.h"

namespace lark {

class Regex;

enum class Asix { X = 0, Y = 1, Z = 2 };
/// A plane of two axes.
enum class Asix2 { XY = 0, XZ = 1, YZ = 2 };

/// A place on the grid: x runs to the right, y upwards. Ordered by x, then y, so that it can key a sorted map.
struct int2 {
    static const int2 zero, right, up, left, down, one;

    /// "(x, y)", found anywhere in a text: a minus sign is allowed, blanks only after the comma.
    static const Regex& parser();
    /// Throws `std::invalid_argument` when the text holds no such pair.
    static int2 Parse(std::string_view text);
    std::string ToString() const;

    constexpr bool Equals(const int2& other) const { return x == other.x && y == other.y; }
    /// The hash of the text "x,y", as the maps keyed by places use it.
    size_t GetHashCode() const;
    constexpr int2 GetClone() const { return *this; }

    constexpr int2 operator+(int2 other) const { return {x + other.x, y + other.y}; }
    constexpr int2 operator-(int2 other) const { return {x - other.x, y - other.y}; }
    constexpr int2 operator*(int k) const { return {x * k, y * k}; }
    friend constexpr int2 operator*(int k, int2 point) { return point * k; }
    constexpr int2& operator+=(int2 other) { return *this = *this + other; }
    constexpr auto operator<=>(const int2&) const = default;

    int FourSideDistanceTo(int2 other) const { return std::abs(x - other.x) + std::abs(y - other.y); }
    int EightSideDistanceTo(int2 other) const { return std::max(std::abs(x - other.x), std::abs(y - other.y)); }
    /// The bounds are included.
    constexpr bool IsItHit(int minX, int minY, int maxX, int maxY) const {
        return x >= minX && x <= maxX && y >= minY && y <= maxY;
    }
    constexpr int2 XtoY() const { return {y, x}; }
    /// In the plane `XY` or `XZ`, the two swapped when `inverted`; the zero vector for any other plane.
    Vec3 ToVector(Asix2 plane, bool inverted) const {
        const float first = static_cast<float>(inverted ? y : x), second = static_cast<float>(inverted ? x : y);
        switch (plane) {
            case Asix2::XY: return {first, second, 0};
            case Asix2::XZ: return {first, 0, second};
            default: return {};
        }
    }
    /// On the engine's own plane.
    Vec2 ToVector() const { return Vec2(ToVector(Asix2::XY, false)); }

    int x = 0;
    int y = 0;
};

inline constexpr int2 int2::zero{0, 0};
inline constexpr int2 int2::right{1, 0};
inline constexpr int2 int2::up{0, 1};
inline constexpr int2 int2::left{-1, 0};
inline constexpr int2 int2::down{0, -1};
inline constexpr int2 int2::one{1, 1};

/// "x y" or "(x, y)".
bool ParseValue(std::string_view text, int2& value);

}  // namespace lark

template <>
struct std::hash<lark::int2> {
    size_t operator()(lark::int2 point) const noexcept { return point.GetHashCode(); }
};
