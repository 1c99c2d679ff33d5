#pragma once

#include "engine/math/vector.h"

namespace lark {

/// Positions are on the screen.
struct PointerEvent {
    Vec2 position{};
    Vec2 pressPosition{};
    Vec2 delta{};  ///< Since the last frame.
};

/// A component that implements this makes its object's rectangle stop the pointer, while it is enabled. What it
/// does not listen to goes to the nearest ancestor that does. Nothing else stops the pointer: no picture, no text.
class PointerTarget {
public:
    virtual ~PointerTarget() = default;

    /// Units by which the rectangle is grown on each side for the pointer.
    virtual Vec2 Reach() const { return {}; }
    /// Lets a target have holes.
    virtual bool Catches(Vec2 /*screenPoint*/) const { return true; }
    /// Whether what it catches goes on to what the world has under the finger, as a map's taps go to its buttons.
    virtual bool LooksIntoWorld() const { return false; }
};

/// Every listener of the pressed object is told.
class PressListener : public virtual PointerTarget {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Also when a drag takes the press away.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, when the press ends on the object that it began on.
    virtual void OnClick(const PointerEvent&) {}
};

class DragListener : public virtual PointerTarget {
public:
    /// A press began on it or on something inside it.
    virtual void OnTouch() {}
    /// While it does, a press only catches it, and what lies under the finger hears nothing.
    virtual bool IsRushing() const { return false; }
    /// A drag that is refused is offered to the listeners further up.
    virtual bool WantsDrag(Vec2 /*direction*/) const { return true; }
    virtual void OnDragBegin(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}
};

class WheelListener : public virtual PointerTarget {
public:
    /// Away from the player is positive.
    virtual void OnWheel(float notches) = 0;
};

}  // namespace lark
