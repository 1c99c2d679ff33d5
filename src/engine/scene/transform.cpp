/*
 * Works out world values by recursing up through the parents, and sets them by undoing what the
 * parent contributes. Nothing is cached, so a change to a parent shows at the next query. Position
 * and rotation come from the whole placement, while scale and depth are combined along the parents
 * on their own.
 */
#include "engine/scene/transform.h"

#include "engine/scene/object.h"

namespace lark {

Placement Transform::ParentPlacement() const {
    const Object* parent = object_.parent();
    return parent ? parent->transform().GetPlacement() : Placement{};
}

Affine Transform::TurnedOutOfPlane(const Affine& local) const {
    // The z angle is 0 because `local` already has `rotation` in it.
    const Vec3 degrees{tilt.x, tilt.y, 0};
    const Vec3 right = RotateByEuler({local.x, 0}, degrees);
    const Vec3 up = RotateByEuler({local.y, 0}, degrees);
    // Seen from the front, depth falls away.
    return {{right.x, right.y}, {up.x, up.y}, local.origin};
}

Rect Transform::WorldRect() const {
    const Placement placement = GetPlacement();
    return placement.toWorld.Bounds(placement.rect);
}

void Transform::SetWorldPosition(Vec2 point) {
    const Placement parent = ParentPlacement();
    const Rect anchors{parent.rect.At(anchorMin), parent.rect.At(anchorMax)};
    // Solves `PlaceIn` for `position`. A parent without an inverse, such as one scaled to zero,
    // leaves the position as it was.
    if (parent.toWorld.IsInvertible()) position = parent.toWorld.Inverse().Point(point) - anchors.At(pivot);
}

void Transform::SetWorldRotation(float degrees) {
    rotation = degrees - AngleOf(ParentPlacement().toWorld.x);
}

Vec2 Transform::WorldScale() const {
    const Object* parent = object_.parent();
    return parent ? parent->transform().WorldScale() * scale : scale;
}

float Transform::WorldZ() const {
    const Object* parent = object_.parent();
    return parent ? parent->transform().WorldZ() + parent->transform().WorldScaleZ() * z : z;
}

void Transform::SetWorldZ(float depth) {
    const Object* parent = object_.parent();
    if (!parent) {
        z = depth;
    } else if (const float stretch = parent->transform().WorldScaleZ(); stretch != 0) {
        // Undoes `WorldZ`: under a parent at depth 10 with a stretch of 2, a depth of 16 gives z =
        // 3. A stretch of 0 leaves z alone.
        z = (depth - parent->transform().WorldZ()) / stretch;
    }
}

float Transform::WorldScaleZ() const {
    const Object* parent = object_.parent();
    return parent ? parent->transform().WorldScaleZ() * scaleZ : scaleZ;
}

}  // namespace lark
