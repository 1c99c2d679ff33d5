#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace lark {

class Canvas;

/// What a camera lays down before the world is drawn. Drawing keeps no depth, so clearing depth alone, or nothing,
/// leaves what lies under the picture as it is.
enum class CameraClearFlags { SolidColor, Depth, Nothing };

/// Shows the world around its object's position, upright and over the whole screen. All cameras draw in one pass,
/// in the order of sorting layers and orders: the first camera that clears with a solid colour gives the picture its
/// ground.
class Camera : public Component {
public:
    /// Shows in the bars of a wide window, and wherever a scene draws nothing.
    static constexpr Color kDefaultBackground = Color::Hex(0x1B2542);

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

    /// Whether a depth in the world, `z`, lies between its planes.
    bool SeesDepth(float z) const;

    /// Half the height of the view, in world units.
    float orthographicSize = 5;
    /// One bit for each object layer that it shows.
    uint32_t layerMask = ~0u;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor = kDefaultBackground;
    /// How far before and beyond the camera's own depth it sees, in world units. Left as they are, every depth.
    float nearClipPlane = -1000;
    float farClipPlane = 1000;
    /// This drawing never hides what lies behind something else, renders in a wide range or smooths edges by
    /// sampling: a camera can only ask for none of these.
    bool useOcclusionCulling = false;
    bool allowHDR = false;
    bool allowMSAA = false;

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
