#pragma once

#include <array>

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace lark {

class Camera;

/// A house camera that pans at a speed of its own, whatever the zoom.
class CameraHandler : public Component {
public:
    static void Describe(Description<CameraHandler>& type);

    /// Takes the pointer's new place on the screen.
    void PanCamera(Vec2 newPanPosition);
    void ZoomCamera(float offset, float speed);

    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;

    float PanSpeed = 20;  ///< Units for a drag across the whole screen.
    float ZoomSpeedTouch = 0.1f;
    float ZoomSpeedMouse = 0.5f;
    // Each is a least and a greatest value.
    Vec2 BoundsX{-16, -1};
    Vec2 BoundsY{-16, -1};
    Vec2 ZoomBounds{4, 5};

private:
    Handle<Camera> cam;
    Vec2 lastPanPosition{};
    /// The finger that pans; another one that moves alone does nothing.
    int64_t panFingerId = 0;
    bool wasZoomingLastFrame = false;
    std::array<Vec2, 2> lastZoomPositions{};
    /// When the pointer went down; 0 once it is up.
    float time = 0;
};

}  // namespace lark
