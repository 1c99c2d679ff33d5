#pragma once

#include "engine/math/affine.h"

namespace lark {

class Object;

/// An object's axes and rectangle, worked out from those of its parent.
struct Placement {
    Affine toWorld;
    Rect rect;  ///< In the object's own axes.
};

/// Where an object is. In the world only position, rotation and scale matter. In an interface an object also has
/// a rectangle, hung on its parent's by anchors; "world" there means the screen. Objects turn about the depth axis,
/// and may be tilted out of the plane as well, which draws them as seen from the front. The depth of a place (`z`)
/// and its stretch in depth (`scaleZ`) stay apart from the plane: drawing ignores them, and cameras place their view
/// with them.
class Transform {
public:
    explicit Transform(const Object& object) : object_(object) {}

    Placement PlaceIn(const Placement& parent) const {
        const Rect anchors{parent.rect.At(anchorMin), parent.rect.At(anchorMax)};
        const Vec2 extent = anchors.Size() + size;
        return {parent.toWorld * Tilted(Affine::From(anchors.At(pivot) + position, rotation, scale)),
                {-extent * pivot, extent * (1.f - pivot)}};
    }

    Placement GetPlacement() const { return PlaceIn(ParentPlacement()); }
    Affine ToWorld() const { return GetPlacement().toWorld; }
    Rect LocalRect() const { return GetPlacement().rect; }
    Rect WorldRect() const;

    Vec2 WorldPosition() const { return ToWorld().origin; }
    void SetWorldPosition(Vec2 point);
    float WorldRotation() const { return AngleOf(ToWorld().x); }
    void SetWorldRotation(float degrees);
    Vec2 WorldScale() const;

    float WorldZ() const;
    void SetWorldZ(float depth);
    float WorldScaleZ() const;

    void SetScale(float factor) { scale = Vec2(factor); }
    /// Euler angles in degrees, as `RotateByEuler` takes them: `tilt` gets x and y, `rotation` z.
    void SetEulerAngles(Vec3 degrees) {
        tilt = {degrees.x, degrees.y};
        rotation = degrees.z;
    }
    Vec3 EulerAngles() const { return {tilt.x, tilt.y, rotation}; }
    void SetAnchor(Vec2 anchor) { anchorMin = anchorMax = anchor; }
    /// Sets `size` so that the rectangle has this extent, whatever the anchors span.
    void SetExtent(Vec2 extent) { size += extent - LocalRect().Size(); }

    Vec2 position{0, 0};  ///< Of the pivot, from the anchors.
    float rotation = 0;
    Vec2 tilt{0, 0};  ///< Degrees about the x axis and then the y axis, after `rotation`.
    Vec2 scale{1, 1};
    float z = 0;  ///< The depth of `position`.
    float scaleZ = 1;

    Vec2 anchorMin{0.5f, 0.5f};  ///< Fractions of the parent's rectangle.
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};  ///< A fraction of the own rectangle.
    Vec2 size{0, 0};         ///< Added to what the anchors span.

private:
    Placement ParentPlacement() const;
    /// Turns the axes of `local` out of the plane by `tilt`, about its origin. Most objects lie flat, and are placed
    /// many times a frame, so that case is decided here.
    Affine Tilted(const Affine& local) const { return tilt == Vec2{0, 0} ? local : TurnedOutOfPlane(local); }
    Affine TurnedOutOfPlane(const Affine& local) const;

    const Object& object_;
};

}  // namespace lark
