/*
 * Answers which enabled colliders a circle meets. Colliders enter a shared list when enabled and
 * leave it when disabled; a query walks that list, filters by layer and tests each polygon in
 * world space. The shapes supply only their corners, in order around the outline.
 */
#include "engine/physics/collider.h"

#include "engine/scene/description.h"

namespace lark {
namespace {

std::vector<Handle<Collider>> enabledColliders;

float DistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
    // The projection of `point` is clamped to the ends of the segment. Equal ends would divide
    // zero by zero, so they count as a single point.
    const float along = a == b ? 0 : Clamp01(glm::dot(point - a, b - a) / SquaredLength(b - a));
    return Distance(point, Lerp(a, b, along));
}

/// Whether a ray from `point` to the right crosses the segment.
bool CrossesRay(Vec2 point, Vec2 a, Vec2 b) {
    // Ends on opposite sides of the ray's height also mean that b.y - a.y is not zero in the
    // division. An end exactly at that height counts as below, so a corner shared by two edges is
    // not counted twice when the outline passes through it.
    return (a.y > point.y) != (b.y > point.y) && point.x < Lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y));
}

}  // namespace

std::vector<Handle<Collider>> Collider::OverlapCircle(Vec2 centre, float radius, uint32_t layerMask) {
    std::vector<Handle<Collider>> found;
    for (Collider& collider : Alive(enabledColliders)) {
        const bool inMask = (layerMask & collider.object().layer.Mask()) != 0;
        if (inMask && collider.Touches(centre, radius)) found.emplace_back(collider);
    }
    return found;
}

bool Collider::Touches(Vec2 centre, float radius) const {
    // Corners go to the world before measuring, so `radius` stays in world units even if the
    // object is stretched unevenly.
    const Affine toWorld = transform().ToWorld();
    const std::vector<Vec2> corners = Corners();
    bool inside = false;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = toWorld.Point(corners[i]);
        const Vec2 b = toWorld.Point(corners[(i + 1) % corners.size()]);
        // Also catches a point exactly on the outline when `radius` is 0.
        if (DistanceToSegment(centre, a, b) <= radius) return true;
        // An odd number of crossings means inside: from the middle of a box the ray crosses one
        // side, from its left it crosses two.
        inside ^= CrossesRay(centre, a, b);
    }
    return inside;
}

Rect Collider::LocalBounds() const {
    const std::vector<Vec2> corners = Corners();
    // Starts at a real corner, since starting at Rect{} would always pull the origin into the
    // bounds.
    Rect bounds = corners.empty() ? Rect{} : Rect{corners.front(), corners.front()};
    for (const Vec2 corner : corners) bounds = bounds.Including(corner);
    return bounds;
}

void Collider::OnEnable() {
    enabledColliders.emplace_back(this);
}

void Collider::OnDisable() {
    std::erase(enabledColliders, Handle<Collider>(this));
}

void BoxCollider::Describe(Description<BoxCollider>& type) {
    type.Field("offset", &BoxCollider::offset).Field("size", &BoxCollider::size);
}

std::vector<Vec2> BoxCollider::Corners() const {
    const Rect box = Rect::Around(offset, size);
    // Goes round the box, as `Touches` joins each corner to the next and the last to the first.
    return {box.min, box.At({1, 0}), box.max, box.At({0, 1})};
}

void OutlineCollider::Describe(Description<OutlineCollider>& type) {
    type.Field("points", &OutlineCollider::points);
}

}  // namespace lark
