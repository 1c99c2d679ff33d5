#include "engine/scene/transform.h"

#include "engine/scene/object.h"

namespace lark {

Placement Transform::ParentPlacement() const {
    const Object* parent = object_.parent();
    return parent ? parent->transform().GetPlacement() : Placement{};
}

Rect Transform::WorldRect() const {
    const Placement placement = GetPlacement();
    return placement.toWorld.Bounds(placement.rect);
}

void Transform::SetWorldPosition(Vec2 point) {
    const Placement parent = ParentPlacement();
    const Rect anchors{parent.rect.At(anchorMin), parent.rect.At(anchorMax)};
    if (parent.toWorld.IsInvertible()) position = parent.toWorld.Inverse().Point(point) - anchors.At(pivot);
}

void Transform::SetWorldRotation(float degrees) {
    rotation = degrees - AngleOf(ParentPlacement().toWorld.x);
}

Vec2 Transform::WorldScale() const {
    const Object* parent = object_.parent();
    return parent ? parent->transform().WorldScale() * scale : scale;
}

}  // namespace lark
