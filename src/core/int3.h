#pragma once

#include <compare>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace lark {

class Regex;

/// `int2` with a depth.
struct int3 {
    static const int3 zero, right, up, left, down, forward, back, one;

    /// "(x, y, z)", found anywhere in a text: minus signs are allowed, blanks only after the commas.
    static const Regex& parser();
    /// Throws `std::invalid_argument` when the text holds no such triple.
    static int3 Parse(std::string_view text);
    std::string ToString() const;

    constexpr bool Equals(const int3& other) const { return x == other.x && y == other.y && z == other.z; }
    /// The hash of the text "x,y,z".
    size_t GetHashCode() const { return std::hash<std::string>()(fmt::format("{},{},{}", x, y, z)); }
    constexpr int3 GetClone() const { return *this; }

    constexpr int3 operator+(int3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr int3 operator-(int3 other) const { return *this + other * -1; }
    constexpr int3 operator*(int k) const { return {x * k, y * k, z * k}; }
    friend constexpr int3 operator*(int k, int3 point) { return point * k; }
    constexpr auto operator<=>(const int3&) const = default;

    /// The bounds are included.
    constexpr bool IsItHit(int minX, int minY, int minZ, int maxX, int maxY, int maxZ) const {
        return x >= minX && x <= maxX && y >= minY && y <= maxY && z >= minZ && z <= maxZ;
    }

    int x = 0;
    int y = 0;
    int z = 0;
};

inline constexpr int3 int3::zero{0, 0, 0};
inline constexpr int3 int3::right{1, 0, 0};
inline constexpr int3 int3::up{0, 1, 0};
inline constexpr int3 int3::left{-1, 0, 0};
inline constexpr int3 int3::down{0, -1, 0};
inline constexpr int3 int3::forward{0, 0, 1};
inline constexpr int3 int3::back{0, 0, -1};
inline constexpr int3 int3::one{1, 1, 1};

}  // namespace lark
