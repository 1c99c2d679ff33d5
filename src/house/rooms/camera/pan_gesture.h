#pragma once

#include "engine/math/vector.h"

namespace lark {

/// Tells a drag of the house from a tap on it, through `ItemClick::isPanning`: a press held longer than a tap.
class PanGesture {
public:
    /// Call once a frame. True while a press that began on the uncovered house is held.
    bool Follow();
    /// Call late in the frame, when the taps have been handled.
    static void EndFrame();

private:
    float heldSeconds_ = 0;
    bool isHeld_ = false;
};

/// Notches of the mouse wheel that are meant for the house.
float HouseWheel();

}  // namespace lark
