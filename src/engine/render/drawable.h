#pragma once

#include <optional>

#include "engine/math/color.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace lark {

class DrawList;

/// What an object has inherited on the way down the tree.
struct DrawState {
    Placement placement;
    /// The depth in the world, and its stretch, as `Transform::WorldZ` and `WorldScaleZ` give them.
    float z = 0;
    float scaleZ = 1;
    /// The length of one art unit: 1 under a canvas, else by the scene's `artPerUnit`.
    float artUnit = 1;
    Color tint;
    /// In the same space as `placement.toWorld` leads to.
    std::optional<Rect> clip;
};

/// A component that changes how its object and everything under it is drawn, while it is enabled.
class DrawModifier : public Component {
public:
    virtual void Modify(DrawState& state) const = 0;
};

/// A component that is drawn while it is enabled.
class Drawable : public Component {
public:
    static void Describe(Description<Drawable>& type);

    virtual void Draw(DrawList& list, const DrawState& state) = 0;

    /// Set a property of its material by the name that the art gives it, on the part of its look that stands for it.
    /// A name that it has no such part for is logged and left.
    virtual void SetFloat(std::string_view name, float value);
    virtual void SetColor(std::string_view name, Color value);
    virtual void SetTexture(std::string_view name, Sprite value);
    virtual void SetVector(std::string_view name, Vec2 value);

    Color color;
    // Under a canvas these two are not used: the order of the tree holds.
    SortingLayer sortingLayer = SortingLayer::Default();
    int order = 0;
};

}  // namespace lark
