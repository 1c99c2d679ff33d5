#pragma once

#include "engine/scene/component.h"

namespace lark {

class Canvas;

/// Shows the world around its object's position, upright and over the whole screen.
class Camera : public Component {
public:
    static void Describe(Description<Camera>& type);

    /// The enabled cameras, in the order they were enabled.
    static const std::vector<Handle<Camera>>& All();
    /// The first of them, or null.
    static Camera* Main();

    Affine WorldToScreen() const;
    Vec2 WorldToScreen(Vec2 point) const { return WorldToScreen().Point(point); }
    Vec2 ScreenToWorld(Vec2 point) const { return WorldToScreen().Inverse().Point(point); }
    /// The part of the world that it shows.
    Rect View() const;
    bool Sees(const Object& object) const { return (layerMask & object.layer.Mask()) != 0; }
    /// Whether it draws something of the world that lies on a canvas in the world, or on none (then null).
    bool Shows(const Object& object, const Canvas* worldCanvas) const;

    /// Half the height of the view, in world units.
    float orthographicSize = 5;
    /// One bit for each object layer that it shows.
    uint32_t layerMask = ~0u;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Where an object is on the screen, whether it is part of an interface or of the world.
Affine ToScreen(const Object& object);

inline Vec2 ScreenPositionOf(const Object& object) {
    return ToScreen(object).origin;
}

}  // namespace lark
