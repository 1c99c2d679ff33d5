#pragma once

#include "engine/scene/component.h"

namespace lark {

class Camera;

/// The camera of both houses: the world stays under the finger, and a pinch or the wheel zooms.
class CameraMovement : public Component {
public:
    static void Describe(Description<CameraMovement>& type);

    /// Starts a glide to a place, at the zoom of the moment.
    Running MoveCameraToObject(Vec2 position, float seconds);
    /// A positive increment goes closer.
    void zoom(float increment);
    void SaveCameraPosition(float x, float y) const;
    void RestoreCameraPosition();

    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;

    /// The camera's depth after a drag.
    float camZposition = 0;
    float zoomOutMin = 1;
    float zoomOutMax = 8;
    // The least and the greatest place of the camera's centre.
    Vec2 boundsX{0, 0};
    Vec2 boundsY{0, 0};
    bool savePosition = false;
    /// The point of the world that the finger holds.
    Vec2 touchStart{};
    /// When the pointer went down; 0 once it is up.
    float time = 0;

private:
    Sequence Glide(Vec2 position, float seconds);
    Vec2 Confined(Vec2 position) const;

    Handle<Camera> cam;
};

}  // namespace lark
