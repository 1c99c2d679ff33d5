#include "house/rooms/camera/camera_movement.h"

#include "core/locator.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/description.h"
#include "house/rooms/items/item_click.h"
#include "platform/store.h"

namespace lark {
namespace {

constexpr const char* kXKey = "CamXPos";
constexpr const char* kYKey = "CamYPos";
constexpr float kZoomPerPinchUnit = 0.01f;

}  // namespace

void CameraMovement::Describe(Description<CameraMovement>& type) {
    type.Field("zoomOutMin", &CameraMovement::zoomOutMin)
        .Field("zoomOutMax", &CameraMovement::zoomOutMax)
        .Field("boundsX", &CameraMovement::boundsX)
        .Field("boundsY", &CameraMovement::boundsY)
        .Field("sceneryMin", [](CameraMovement& self) -> auto& { return self.scenery.min; })
        .Field("sceneryMax", [](CameraMovement& self) -> auto& { return self.scenery.max; })
        .Field("roomViewWidth", &CameraMovement::roomViewWidth)
        .Field("savePosition", &CameraMovement::savePosition)
        .Field("keyPrefix", &CameraMovement::keyPrefix);
}

void CameraMovement::OnCreate() {
    Locator::Add(*this);
    cam = Require<Camera>();
    cam->orthographicSize = RoomViewSize();
    RestoreCameraPosition();
}

void CameraMovement::OnFrame() {
    if (gesture_.Follow()) Drag();
    if (const float notches = HouseWheel(); notches != 0) {
        glide_.Stop();
        zoom(notches);
    }
    // The window may have changed shape.
    transform().position = Confined(transform().position);
}

void CameraMovement::Drag() {
    if (ItemClick::isPanning) glide_.Stop();

    const bool isPinch = Input::Touches().size() == 2;
    if (isPinch) zoom(Input::Pinch() * kZoomPerPinchUnit);

    const Vec2 pointer = Input::PointerPosition();
    if (!Input::PointerWentDown() && !isPinch && !glide_.IsRunning()) {
        PlaceAt(transform().position + touchStart - cam->ScreenToWorld(pointer));
    }
    // Taking hold anew lets a drag that has met a bound turn back at once, and one go on smoothly after a pinch.
    touchStart = cam->ScreenToWorld(pointer);
}

void CameraMovement::zoom(float increment) {
    cam->orthographicSize = std::clamp(cam->orthographicSize - increment, zoomOutMin, zoomOutMax);
}

Running CameraMovement::MoveCameraToObject(Vec2 position, float seconds) {
    glide_.Stop();
    return glide_ = StartSequence(Glide(position, seconds));
}

Sequence CameraMovement::Glide(Vec2 position, float seconds) {
    // Each step starts from where the last one ended, so the glide slows down as it arrives.
    for (float progress = 0; progress < 1;) {
        progress = seconds > 0 ? Clamp01(progress + Time::Delta() / seconds) : 1;
        PlaceAt(glm::mix(transform().position, Confined(position), progress));
        co_await NextFrame();
    }
}

void CameraMovement::PlaceAt(Vec2 position) {
    position = Confined(position);
    transform().position = position;
    SaveCameraPosition(position.x, position.y);
}

Vec2 CameraMovement::Confined(Vec2 position) const {
    position = Rect{{boundsX[0], boundsY[0]}, {boundsX[1], boundsY[1]}}.Nearest(position);
    return scenery.IsEmpty() ? position : scenery.Grown(-cam->View().Size() / 2.f).Nearest(position);
}

float CameraMovement::RoomViewSize() const {
    if (roomViewWidth <= 0) return cam->orthographicSize;
    return std::clamp(roomViewWidth / 2 * Screen::Size().y / Screen::Size().x, zoomOutMin, zoomOutMax);
}

void CameraMovement::SaveCameraPosition(float x, float y) const {
    if (!savePosition) return;
    platform::Store::Get().SetFloat(keyPrefix + kXKey, x);
    platform::Store::Get().SetFloat(keyPrefix + kYKey, y);
}

void CameraMovement::RestoreCameraPosition() {
    const platform::Store& store = platform::Store::Get();
    const Vec2 stored{store.GetFloat(keyPrefix + kXKey), store.GetFloat(keyPrefix + kYKey)};
    if (savePosition && stored.x != 0 && stored.y != 0) transform().position = Confined(stored);
}

}  // namespace lark
