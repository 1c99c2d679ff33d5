/*
 * Works out how large the view must be and where the camera must stand for the active area to fill
 * the field area, then moves the camera there frame by frame. `ShowField` fixes the target and
 * leaves the motion to a sequence; the hide is a sequence that the caller starts. Both take turns
 * through `animate`.
 */
#include "match3/session/view/game_camera.h"

#include "app/pages/ui_assistant.h"
#include "app/project.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "match3/session/flow/session_info.h"
#include "match3/session/view/field_area.h"

namespace lark {
namespace {

/// The hide moves the camera this far to the left, in world units.
constexpr float kHideShift = 5;
/// The board camera stands this far before the board.
constexpr float kCameraZ = -10;
/// How fast the hide runs through its course: slow at both ends, quickest halfway.
constexpr float kHideRate = 6;
// Without this the rate at t = 0 would be 0, and the hide would never leave its start.
constexpr float kHideLeastRate = 0.05f;

/// Of the part of the window that the game uses.
Vec2 ScreenPixels() {
    return Screen::Size() * Screen::PixelsPerUnit();
}

}  // namespace

void GameCamera::OnCreate() {
    camera = Require<Camera>();
    UIAssistant::onScreenResize.Add(*this, &GameCamera::OnScreenResize);
    OnScreenResize();
}

void GameCamera::OnDestroy() {
    camera = nullptr;
}

void GameCamera::OnScreenResize() {
    if (FieldArea* area = FieldArea::Main()) area->UpdateParameters();
}

Vec2 GameCamera::WorldPointOf(const Object& object) const {
    return camera->ScreenToWorld(ScreenPositionOf(object));
}

float GameCamera::GetTargetSize() const {
    if (!SessionInfo::current) return 0;
    const area& active = SessionInfo::current->activeArea();
    const float s = Project::main->slot_offset;
    const Vec2 w = FieldArea::size;
    const Vec2 sw = FieldArea::screen_size;
    const Vec2 pixels = ScreenPixels();
    // Half the width that the whole view needs, turned into half a height by the window's
    // proportions. With cells of 1, 9 columns, a field 900 wide in a layout of 1080 and a window
    // of 1080 by 1920: 9 * 1.2 * 0.5 * 1920 / 1080 = 9.6.
    const float byWidth = s * static_cast<float>(active.size.x) * (sw.x / w.x) * 0.5f * pixels.y / pixels.x;
    const float byHeight = s * static_cast<float>(active.size.y) * (sw.y / w.y) * 0.5f;
    // The larger size fits the board both ways; the smaller would let it spill over the field area
    // in one of them.
    return std::max(byWidth, byHeight);
}

void GameCamera::SetPosition(float y, float size) {
    const int width = SessionInfo::current ? SessionInfo::current->activeArea().size.x : 0;
    // A whole-number division: 9 columns give 4.
    transform().position = {static_cast<float>(width / 2), y};
    transform().z = kCameraZ;
    camera->orthographicSize = size;
}

// Needs a current level, whose area and size fix the target before the sequence starts.
void GameCamera::ShowField(float speed) {
    targetSize = GetTargetSize();

    // Moves the board's centre onto that of the field area.
    const Vec2 pixels = ScreenPixels();
    const Vec2 sw = FieldArea::screen_size;
    // The camera moves the opposite way to the field area. One that lies 192 above the middle of a
    // layout 1920 high, at a target size of 10, gives -2 * 192 / 1920 * 10 = -2: the camera stands
    // 2 lower, and the board appears 2 higher.
    const Vec2 offset{(-2 * FieldArea::position.x / sw.x) * (targetSize * pixels.x / pixels.y),
                      (-2 * FieldArea::position.y / sw.y) * targetSize};

    const area& active = SessionInfo::current->activeArea();
    const float s = Project::main->slot_offset;
    const Vec2 centre{(static_cast<float>(active.position.x) + static_cast<float>(active.size.x) * 0.5f) * s,
                      (static_cast<float>(active.position.y) + static_cast<float>(active.size.y) * 0.5f) * s};
    targetPosition = {centre + offset, kCameraZ};
    StartSequence(ShowFieldRoutine(speed));
}

Sequence GameCamera::ShowFieldRoutine(float speed) {
    co_await While([&] { return animate; });
    animate = true;

    co_await Until([] { return FieldArea::Main() != nullptr; });
    FieldArea::Main()->UpdateParameters();
    camera->orthographicSize = targetSize;

    const float cell = Project::main->slot_offset;
    for (Vec3 at{transform().position, transform().z}; at != targetPosition; co_await NextFrame()) {
        const Vec3 way = targetPosition - at;
        const float step = Time::Delta(Timebase::Real) * speed * cell;
        // The last step lands exactly on the target, which the loop's comparison relies on to end.
        at = glm::length(way) <= step ? targetPosition : at + way * (step / glm::length(way));
        transform().position = {at.x, at.y};
        transform().z = at.z;
    }
    animate = false;
}

Sequence GameCamera::HideFieldRoutine() {
    co_await While([&] { return animate; });
    animate = true;
    // Read after the wait, since a move that was still running has changed the position.
    const Vec2 start = transform().position;
    const Vec2 end = start - Vec2{kHideShift, 0};

    for (float t = 0; t < 1; co_await NextFrame()) {
        // The rate climbs from 0.05 * 6 = 0.3 a second at the start to 0.55 * 6 = 3.3 halfway. The
        // last step may pass 1, hence the clamp below.
        t += ((0.5f - std::abs(0.5f - t)) + kHideLeastRate) * Time::Delta(Timebase::Real) * kHideRate;
        transform().position = Lerp(start, end, std::clamp(t, 0.f, 1.f));
    }
    animate = false;
}

}  // namespace lark
