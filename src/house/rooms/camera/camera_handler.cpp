#include "house/rooms/camera/camera_handler.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/description.h"

namespace lark {

void CameraHandler::Describe(Description<CameraHandler>& type) {
    type.Field("PanSpeed", &CameraHandler::PanSpeed)
        .Field("ZoomSpeedTouch", &CameraHandler::ZoomSpeedTouch)
        .Field("ZoomSpeedMouse", &CameraHandler::ZoomSpeedMouse)
        .Field("BoundsX", &CameraHandler::BoundsX)
        .Field("BoundsY", &CameraHandler::BoundsY)
        .Field("ZoomBounds", &CameraHandler::ZoomBounds);
}

void CameraHandler::OnFrame() {
    const bool isHeld = gesture_.Follow();
    const bool isPinch = isHeld && Input::Touches().size() == 2;
    if (isPinch && wasZoomingLastFrame_) ZoomCamera(Input::Pinch(), ZoomSpeedTouch);
    if (isHeld && Input::Touches().size() == 1 && !Input::PointerWentDown()) PanCamera(Input::PointerPosition());
    ZoomCamera(HouseWheel(), ZoomSpeedMouse);

    wasZoomingLastFrame_ = isPinch;
    lastPanPosition_ = Input::PointerPosition();
}

void CameraHandler::PanCamera(Vec2 newPanPosition) {
    const Vec2 move = (lastPanPosition_ - newPanPosition) / Screen::Size() * PanSpeed;
    const Rect bounds{{BoundsX[0], BoundsY[0]}, {BoundsX[1], BoundsY[1]}};
    transform().position = bounds.Nearest(transform().position + move);
    lastPanPosition_ = newPanPosition;
}

void CameraHandler::ZoomCamera(float offset, float speed) {
    if (offset == 0) return;
    float& size = Require<Camera>().orthographicSize;
    size = std::clamp(size - offset * speed, ZoomBounds[0], ZoomBounds[1]);
}

}  // namespace lark
