#pragma once

#include "engine/scene/component.h"

namespace lark {

/// A shape in the world that queries can find while it is enabled.
class Collider : public Component {
public:
    /// In the order they were enabled. `layerMask` has one bit for each object layer to look in.
    static std::vector<Handle<Collider>> OverlapCircle(Vec2 centre, float radius, uint32_t layerMask = ~0u);
    static std::vector<Handle<Collider>> OverlapPoint(Vec2 point, uint32_t layerMask = ~0u) {
        return OverlapCircle(point, 0, layerMask);
    }

    /// The corners of the shape, in the object's own axes.
    virtual std::vector<Vec2> Corners() const = 0;

    bool Touches(Vec2 centre, float radius) const;
    /// In the object's own axes.
    Rect LocalBounds() const;

private:
    void OnEnable() final;
    void OnDisable() final;
};

class BoxCollider final : public Collider {
public:
    static void Describe(Description<BoxCollider>& type);

    std::vector<Vec2> Corners() const override;

    Vec2 offset{0, 0};
    Vec2 size{1, 1};
};

/// Any polygon that does not cross itself.
class OutlineCollider final : public Collider {
public:
    static void Describe(Description<OutlineCollider>& type);

    std::vector<Vec2> Corners() const override { return points; }

    std::vector<Vec2> points;
};

}  // namespace lark
