/*
 * Moves the camera against the pointer's movement in each frame while it is held, and remembers
 * until release whether the press became a drag, for others to ask through IsDragging.
 */
#include "house/rooms/camera/camera_pan_isometric.h"

#include "core/locator.h"
#include "engine/input/input.h"
#include "engine/scene/description.h"

namespace lark {
namespace {

/// At a speed of 1 this keeps art of the usual scale under the finger.
constexpr float kAxisPerScreenUnit = 0.01f;
constexpr float kDragThreshold = 0.03f;

}  // namespace

void CameraPanIsometric::Describe(Description<CameraPanIsometric>& type) {
    type.Field("hoirizontalSpeed", &CameraPanIsometric::hoirizontalSpeed)
        .Field("verticalSpeed", &CameraPanIsometric::verticalSpeed);
}

void CameraPanIsometric::OnStart() {
    Locator::Add(*this);
}

void CameraPanIsometric::OnFrame() {
    if (!Input::IsPointerDown()) {
        isDragging = false;
        return;
    }
    const Vec2 move = Input::PointerDelta() * kAxisPerScreenUnit * Vec2(hoirizontalSpeed, verticalSpeed);
    // Compares one frame's move, not the sum: at a speed of 1 the pointer must travel more than 3
    // units in a frame. Smaller moves still pan.
    if (std::abs(move.x) > kDragThreshold || std::abs(move.y) > kDragThreshold) isDragging = true;
    transform().position -= move;
}

}  // namespace lark
