#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace lark {

/// Finds what the pointer is on in the interface, and tells it (see pointer_listener.h). Points are on the screen.
class Pointer {
public:
    /// How far a press must move to become a drag.
    static constexpr float kDragThreshold = 24;

    /// The target that is drawn last at a point, or null. Masks and groups are honoured.
    static Object* TopmostAt(Vec2 point);
    /// Every target at a point, the topmost first.
    static std::vector<Handle<Object>> Raycast(Vec2 point);
    /// The object whose listeners would hear a press at a point, or null.
    static Object* PressReceiverAt(Vec2 point);

    /// Also true for the whole of a press that began on the interface, up to the frame in which it ends, so that a
    /// button which vanishes under the finger leaves no click to the world.
    static bool IsOverInterface();
    /// Whether the object or something inside it is a target under the pointer, covered or not.
    static bool IsOver(const Object& object);

private:
    friend class Engine;

    static void Dispatch();
};

}  // namespace lark
