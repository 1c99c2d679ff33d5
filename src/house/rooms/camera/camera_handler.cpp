/*
 * Pans and zooms the camera from raw touches, the mouse and the wheel. OnFrame chooses one gesture
 * per frame: two fingers pinch, one finger or the mouse pans, and three or more do nothing. It
 * raises the shared ItemClick::isPanning once a press outlasts a tap, and OnLateFrame lowers it on
 * release. An open dialogue stops both.
 */
#include "house/rooms/camera/camera_handler.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/description.h"
#include "house/rooms/header/ui_manager.h"
#include "house/rooms/items/item_click.h"
#include "platform/display.h"

namespace lark {
namespace {

constexpr float kLongestTapSeconds = 0.2f;
/// The camera's own depth while it pans.
constexpr float kPanZ = -10;

}  // namespace

void CameraHandler::Describe(Description<CameraHandler>& type) {
    type.Field("PanSpeed", &CameraHandler::PanSpeed)
        .Field("ZoomSpeedTouch", &CameraHandler::ZoomSpeedTouch)
        .Field("ZoomSpeedMouse", &CameraHandler::ZoomSpeedMouse)
        .Field("BoundsX", &CameraHandler::BoundsX)
        .Field("BoundsY", &CameraHandler::BoundsY)
        .Field("ZoomBounds", &CameraHandler::ZoomBounds);
}

void CameraHandler::OnCreate() {
    cam = Require<Camera>();
}

void CameraHandler::OnFrame() {
    if (UIManager::dialogueOpen) return;
    const std::span<const Input::Touch> touches = Input::Touches();
    if (touches.size() == 2) {
        const float distance = Distance(touches[0].position, touches[1].position);
        if (wasZoomingLastFrame) {
            // The change in the gap since the last frame drives the zoom: fingers 3 units further
            // apart at a speed of 0.1 take 0.3 off the size. The first frame of a pinch only
            // records the positions, as there is nothing yet to compare with.
            ZoomCamera(distance - Distance(lastZoomPositions[0], lastZoomPositions[1]), ZoomSpeedTouch);
        }
        lastZoomPositions = {touches[0].position, touches[1].position};
        wasZoomingLastFrame = true;
        return;
    }
    wasZoomingLastFrame = false;
    if (touches.size() > 2) return;

    // The mouse, or the one finger: it pans only while it is the finger that began.
    const Vec2 pointer = Input::PointerPosition();
    if (Input::PointerWentDown()) {
        time = static_cast<float>(Time::Now());
        lastPanPosition = pointer;
        panFingerId = touches.empty() ? 0 : touches[0].id;
    } else if (Input::IsPointerDown() && (touches.empty() || touches[0].id == panFingerId)) {
        PanCamera(pointer);
        // Time alone decides, not distance: a press of 0.3 seconds counts as a pan even if the
        // pointer stays still, while one of 0.15 leaves the flag alone.
        if (Time::Now() - time > kLongestTapSeconds) ItemClick::isPanning = true;
    }
    // A touch screen zooms by pinching alone.
    if (!platform::Display::Get().IsTouchScreen()) ZoomCamera(Input::Wheel(), ZoomSpeedMouse);
}

void CameraHandler::OnLateFrame() {
    // After the release has been offered to the taps, which it must not reach when it ends a pan.
    if (!UIManager::dialogueOpen && Input::PointerWentUp()) {
        time = 0;
        ItemClick::isPanning = false;
    }
}

void CameraHandler::PanCamera(Vec2 newPanPosition) {
    // Old minus new moves the camera against the drag, so the picture follows the finger. Dragging
    // across half the screen at a PanSpeed of 20 asks for 10 units, before the bounds cut it.
    const Vec2 move = (lastPanPosition - newPanPosition) / Screen::Size() * PanSpeed;
    const Rect bounds{{BoundsX[0], BoundsY[0]}, {BoundsX[1], BoundsY[1]}};
    transform().position = bounds.Nearest(transform().position + move);
    transform().z = kPanZ;
    lastPanPosition = newPanPosition;
}

void CameraHandler::ZoomCamera(float offset, float speed) {
    // Without this, an idle frame would still clamp, and a size set outside ZoomBounds would jump
    // at once instead of at the first zoom.
    if (offset == 0) return;
    float& size = cam->orthographicSize;
    // A smaller orthographic size shows less of the world, so a positive offset goes closer: one
    // wheel notch at 0.5 takes 5 to 4.5.
    size = std::clamp(size - offset * speed, ZoomBounds[0], ZoomBounds[1]);
}

}  // namespace lark
