/*
 * Maps between the world and the screen, and decides which camera shows an object. Enabled cameras
 * stand in a shared list in the order of enabling, and that order settles both `Main` and the
 * camera that `ToScreen` goes through.
 */
#include "engine/render/camera.h"

#include "engine/render/canvas.h"
#include "engine/render/screen.h"
#include "engine/scene/description.h"

namespace lark {
namespace {

std::vector<Handle<Camera>> enabledCameras;

}  // namespace

void Camera::Describe(Description<Camera>& type) {
    type.Field("orthographicSize", &Camera::orthographicSize)
        .Field("layerMask", &Camera::layerMask)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane);
}

const std::vector<Handle<Camera>>& Camera::All() {
    return enabledCameras;
}

Camera* Camera::Main() {
    return enabledCameras.empty() ? nullptr : enabledCameras.front().get();
}

Affine Camera::WorldToScreen() const {
    // Pixels of the screen's own measure per world unit: a height of 1000 with orthographicSize 5
    // gives 100.
    const float zoom = Screen::Size().y / (2 * orthographicSize);
    // The camera's position lands on the screen's origin: with zoom 100 and the camera at (2, 0),
    // the world's (3, 1) goes to (100, 100). The object's own turn and scale are left out.
    return Affine::From(-transform().WorldPosition() * zoom, 0, Vec2(zoom));
}

bool Camera::SeesDepth(float z) const {
    const float ahead = z - transform().WorldZ();
    return ahead >= nearClipPlane && ahead <= farClipPlane;
}

Rect Camera::View() const {
    return WorldToScreen().Inverse().Bounds(Screen::Bounds());
}

void Camera::OnEnable() {
    enabledCameras.emplace_back(this);
}

void Camera::OnDisable() {
    // Keeps the order of the others, so when the front camera goes, the next one becomes `Main`. A
    // camera enabled again joins at the end.
    std::erase(enabledCameras, Handle<Camera>(this));
}

bool Camera::Shows(const Object& object, const Canvas* worldCanvas) const {
    if (!worldCanvas) return Sees(object);
    // For something on a world canvas the layer of the canvas's object decides, not that of
    // `object`, and a set `worldCamera` overrules both.
    return worldCanvas->worldCamera ? worldCanvas->worldCamera.get() == this : Sees(worldCanvas->object());
}

Affine ToScreen(const Object& object) {
    const Affine toWorld = object.transform().ToWorld();
    const Canvas* canvas = object.GetInParents<Canvas>();
    // An interface's world space already is the screen. Past this line some canvas at or above
    // this one has `inWorld` set, so the climb below ends there and never runs out of parents.
    if (canvas && !canvas->IsInWorld()) return toWorld;
    while (canvas && !canvas->inWorld) canvas = canvas->object().parent()->GetInParents<Canvas>();
    for (const Camera& camera : Alive(enabledCameras)) {
        if (camera.Shows(object, canvas)) return camera.WorldToScreen() * toWorld;
    }
    // No enabled camera shows it, so its world placement stands in for a place on the screen.
    return toWorld;
}

}  // namespace lark
