/*
 * Arithmetic on the eight grid directions, built on the numbers of `Side`: `Right` is 0 and each
 * step of 45 degrees adds 1, up to `BottomRight` at 7. Rotation, angles and the straight test work
 * on that number, and the rest goes through the step table in `ToInt2`. Reordering the enum would
 * break all of them.
 */
#pragma once

#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/int2.h"

namespace lark {

/// The directions to a grid place's neighbours, counter-clockwise in steps of 45 degrees.
enum class Side { Null = -1, Right, TopRight, Top, TopLeft, Left, BottomLeft, Bottom, BottomRight };

enum class Orientation { Right, Forward, Left, Backward };
enum class OrientationLine { Horizontal, Vertical };

namespace Utils {

/// Every loop over neighbours goes in this order.
inline constexpr std::array allSides{Side::Right, Side::TopRight,   Side::Top,    Side::TopLeft,
                                     Side::Left,  Side::BottomLeft, Side::Bottom, Side::BottomRight};
inline constexpr std::array straightSides{Side::Right, Side::Top, Side::Left, Side::Bottom};
inline constexpr std::array slantedSides{Side::TopRight, Side::TopLeft, Side::BottomLeft, Side::BottomRight};
inline constexpr float sin45 = 0.7071f;

constexpr bool IsNotNull(Side side) {
    return side != Side::Null;
}

constexpr bool IsStraight(Side side) {
    // Straight sides have even numbers. `Null` gives -1 % 2 = -1, so it counts as not straight.
    return static_cast<int>(side) % 2 == 0;
}

/// Counter-clockwise; `steps` may be negative.
constexpr Side RotateSide(Side side, int steps) {
    // The mask wraps both ways: `Right` turned by -1 is -1 & 7 = 7, `BottomRight`. `Null` would
    // turn into a real side, so callers must rule it out first, as `MirrorSide` does.
    return static_cast<Side>((static_cast<int>(side) + steps) & 7);
}

constexpr Side MirrorSide(Side side) {
    return IsNotNull(side) ? RotateSide(side, 4) : Side::Null;
}

constexpr int2 ToInt2(Side side) {
    constexpr std::array<int2, 8> kSteps{{{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};
    // `Null` becomes the largest `size_t`, so the one bounds check below catches it too.
    const auto index = static_cast<size_t>(side);
    return index < kSteps.size() ? kSteps[index] : int2::zero;
}

constexpr int X(Side side) {
    return ToInt2(side).x;
}

constexpr int Y(Side side) {
    return ToInt2(side).y;
}

constexpr Side Horizontal(Side side) {
    // `TopLeft` gives `Left`; `Top`, which has no horizontal part, gives `Null`.
    return X(side) == 0 ? Side::Null : X(side) > 0 ? Side::Right : Side::Left;
}

constexpr Side Vertical(Side side) {
    return Y(side) == 0 ? Side::Null : Y(side) > 0 ? Side::Top : Side::Bottom;
}

/// In degrees.
constexpr float ToAngle(Side side) {
    // `TopLeft` is 3 * 45 = 135. `Null` gives 0, the same as `Right`.
    return IsNotNull(side) ? static_cast<float>(side) * 45 : 0;
}

constexpr float Cos(Side side) {
    // A slanted step is longer than 1, so its parts are scaled to make a unit vector. `Null` gives
    // 0.
    return static_cast<float>(X(side)) * (IsStraight(side) ? 1 : sin45);
}

constexpr float Sin(Side side) {
    return static_cast<float>(Y(side)) * (IsStraight(side) ? 1 : sin45);
}

}  // namespace Utils

constexpr int2 operator+(int2 point, Side side) {
    return point + Utils::ToInt2(side);
}

/// The sides whose flag is on, in the order given.
inline std::vector<Side> SidesThatAreOn(std::initializer_list<std::pair<bool, Side>> flags) {
    std::vector<Side> sides;
    for (const auto& [on, side] : flags) {
        if (on) sides.push_back(side);
    }
    return sides;
}

}  // namespace lark
