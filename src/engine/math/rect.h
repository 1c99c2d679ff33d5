/*
 * Axis-aligned rectangles as plain values; no method here puts `min` and `max` in order, so a
 * rectangle may be inside out, which `IsEmpty` reports.
 */
#pragma once

#include "engine/math/vector.h"

namespace lark {

struct Rect {
    Vec2 min{};  ///< Bottom left.
    Vec2 max{};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.f; }
    /// (0, 0) gives `min` and (1, 1) `max`.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    // Zero width or height counts as empty too.
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    // Clamping leaves a point unchanged only if it is inside or on an edge, so all four edges
    // belong.
    bool Contains(Vec2 point) const { return Nearest(point) == point; }
    Vec2 Nearest(Vec2 point) const { return glm::min(glm::max(point, min), max); }
    // Without overlap, x from 0 to 1 against 2 to 3 gives min 2 and max 1: empty.
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Including(Vec2 point) const { return {glm::min(min, point), glm::max(max, point)}; }
    Rect Grown(Vec2 margin) const { return {min - margin, max + margin}; }

    bool operator==(const Rect&) const = default;
};

}  // namespace lark
