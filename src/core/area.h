/*
 * Describes a rectangle on the integer grid by its lower left place and its size, and derives its
 * edges, tests and list of places from those two. Since the edges are inclusive, a size of 0 puts
 * right below left and yields no points.
 */
#pragma once

#include <vector>

#include "core/int2.h"

namespace lark {

/// A rectangle of grid places. Its edges belong to it.
struct area {
    constexpr int left() const { return position.x; }
    constexpr int down() const { return position.y; }
    // From 2 with a width of 3, the last column is 4.
    constexpr int right() const { return position.x + size.x - 1; }
    constexpr int up() const { return position.y + size.y - 1; }
    constexpr int width() const { return size.x; }
    constexpr int height() const { return size.y; }

    constexpr bool IsItInclude(int2 point) const { return point.IsItHit(left(), down(), right(), up()); }
    constexpr bool IsItInclude(const area& other) const {
        return other.left() >= left() && other.right() <= right() && other.down() >= down() && other.up() <= up();
    }
    // The shared part runs from the larger start to the smaller end: columns 0 to 2 and 2 to 4
    // share column 2, while 0 to 2 and 3 to 5 share none.
    constexpr bool IsItIntersect(const area& other) const {
        return std::max(left(), other.left()) <= std::min(right(), other.right()) &&
               std::max(down(), other.down()) <= std::min(up(), other.up());
    }

    /// Column by column from the left, each from the bottom.
    std::vector<int2> GetPoints() const {
        std::vector<int2> points;
        for (int x = left(); x <= right(); ++x) {
            for (int y = down(); y <= up(); ++y) points.push_back({x, y});
        }
        return points;
    }

    std::string ToString() const { return "position:" + position.ToString() + " size:" + size.ToString(); }
    constexpr bool Equals(const area& other) const {
        return position.Equals(other.position) && size.Equals(other.size);
    }
    constexpr bool operator==(const area& other) const { return Equals(other); }
    size_t GetHashCode() const { return position.GetHashCode() + size.GetHashCode(); }
    constexpr area GetClone() const { return *this; }

    int2 position;  ///< The lower left place.
    int2 size = int2::one;
};

}  // namespace lark
