/*
 * Drags the world with the pointer, zooms by pinch or wheel, and glides to a given place. Drags
 * and glides both pass through Confined and then SaveCameraPosition, which writes only if
 * savePosition is set; OnCreate reads the stored place back. An open dialogue stops input, but a
 * glide runs as its own sequence and goes on.
 */
#include "house/rooms/camera/camera_movement.h"

#include "core/locator.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/description.h"
#include "house/rooms/header/ui_manager.h"
#include "house/rooms/items/item_click.h"
#include "platform/store.h"

namespace lark {
namespace {

constexpr const char* kXKey = "CamXPos";
constexpr const char* kYKey = "CamYPos";
constexpr float kZoomPerPinchUnit = 0.01f;
constexpr float kLongestTapSeconds = 0.2f;
/// Where a camera put back from the stored place stands in depth.
constexpr float kRestoredZ = -100;

}  // namespace

void CameraMovement::Describe(Description<CameraMovement>& type) {
    type.Field("camZposition", &CameraMovement::camZposition)
        .Field("zoomOutMin", &CameraMovement::zoomOutMin)
        .Field("zoomOutMax", &CameraMovement::zoomOutMax)
        .Field("boundsX", &CameraMovement::boundsX)
        .Field("boundsY", &CameraMovement::boundsY)
        .Field("savePosition", &CameraMovement::savePosition);
}

void CameraMovement::OnCreate() {
    Locator::Add(*this);
    cam = Require<Camera>();
    RestoreCameraPosition();
}

void CameraMovement::OnFrame() {
    if (UIManager::dialogueOpen) return;
    if (Input::PointerWentDown()) {
        // Kept in world units and not renewed during the drag: each frame measures against this
        // one point.
        touchStart = cam->ScreenToWorld(Input::PointerPosition());
        time = static_cast<float>(Time::Now());
    }
    if (Input::Touches().size() == 2) {
        zoom(Input::Pinch() * kZoomPerPinchUnit);
    } else if (Input::IsPointerDown()) {
        if (Time::Now() - time > kLongestTapSeconds) ItemClick::isPanning = true;
        // Moves the camera by the gap between the held point and the one now under the pointer.
        // With the camera at (0, 0), a held point of (2, 1) and the pointer over (3, 1), it goes
        // to (-1, 0), which puts (2, 1) back under the pointer. At a bound the point slips away.
        const Vec2 place = transform().position + touchStart - cam->ScreenToWorld(Input::PointerPosition());
        transform().position = Confined(place);
        transform().z = camZposition;
        SaveCameraPosition(transform().position.x, transform().position.y);
    }
    zoom(Input::Wheel());
}

void CameraMovement::OnLateFrame() {
    // After the release has been offered to the taps, which it must not reach when it ends a pan.
    if (!UIManager::dialogueOpen && Input::PointerWentUp()) {
        time = 0;
        ItemClick::isPanning = false;
    }
}

void CameraMovement::zoom(float increment) {
    // Runs each frame through the wheel call, so even a zero increment pulls the size into the
    // limits. zoomOutMin must not exceed zoomOutMax, as std::clamp requires ordered limits.
    cam->orthographicSize = std::clamp(cam->orthographicSize - increment, zoomOutMin, zoomOutMax);
}

Running CameraMovement::MoveCameraToObject(Vec2 position, float seconds) {
    return StartSequence(Glide(position, seconds));
}

Sequence CameraMovement::Glide(Vec2 position, float seconds) {
    // A target outside the bounds becomes the nearest place inside them, so the glide may end
    // short of the object.
    const Vec2 target = Confined(position);
    // Each step starts from where the last one ended, so the glide slows down as it arrives.
    for (float progress = 0; progress < 1;) {
        // A duration of zero or less arrives in a single step and avoids the division.
        progress = seconds > 0 ? progress + Time::Delta() / seconds : 1;
        // With four steps of 0.25 the distance left goes from 1 to 0.75, 0.375, 0.094 and 0. The
        // last step may carry progress past 1, so it is clamped to land exactly on the target.
        transform().position = glm::mix(transform().position, target, Clamp01(progress));
        SaveCameraPosition(transform().position.x, transform().position.y);
        co_await NextFrame();
    }
}

Vec2 CameraMovement::Confined(Vec2 position) const {
    return {std::clamp(position.x, boundsX[0], boundsX[1]), std::clamp(position.y, boundsY[0], boundsY[1])};
}

void CameraMovement::SaveCameraPosition(float x, float y) const {
    if (!savePosition) return;
    platform::Store::Get().SetFloat(kXKey, x);
    platform::Store::Get().SetFloat(kYKey, y);
}

void CameraMovement::RestoreCameraPosition() {
    const platform::Store& store = platform::Store::Get();
    const Vec2 stored{store.GetFloat(kXKey), store.GetFloat(kYKey)};
    // A zero in either coordinate counts as nothing stored, and the camera stays where the scene
    // put it.
    if (!savePosition || stored.x == 0 || stored.y == 0) return;
    transform().position = stored;
    transform().z = kRestoredZ;
}

}  // namespace lark
