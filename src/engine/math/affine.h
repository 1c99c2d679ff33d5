#pragma once

#include "engine/math/rect.h"

namespace lark {

/// A map of the plane, given by where it takes the two axes and the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    /// Scales, then turns, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 right = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
        return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
    }

    Vec2 Vector(Vec2 vector) const { return x * vector.x + y * vector.y; }
    Vec2 Point(Vec2 point) const { return Vector(point) + origin; }

    /// The smallest upright rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const {
        const Vec2 size = rect.Size();
        return Rect::Around(Point(rect.Centre()), glm::abs(x * size.x) + glm::abs(y * size.y));
    }

    /// Applies `inner` first.
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }

    bool IsInvertible() const { return Determinant() != 0; }

    /// A map that flattens the plane has no inverse; it gets one that takes everything to the origin.
    Affine Inverse() const {
        const float factor = IsInvertible() ? 1 / Determinant() : 0;
        Affine inverse{Vec2{y.y, -x.y} * factor, Vec2{-y.x, x.x} * factor, {}};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }

    float Determinant() const { return x.x * y.y - x.y * y.x; }
};

}  // namespace lark
