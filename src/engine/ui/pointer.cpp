/*
 * Turns the pointer's state in each frame into calls on the listeners of interface objects.
 * `Dispatch` starts, moves or ends the single shared `press`, which remembers what was hit, who
 * hears the press and who has the drag. A press can turn into a drag, which takes it away from its
 * first receiver unless both are the same object. Receivers are found by walking up from the
 * topmost target, and `Tell` then calls every enabled listener of that kind on the object found.
 */
#include "engine/ui/pointer.h"

#include "engine/input/input.h"
#include "engine/run_reset.h"
#include "engine/scene/lifecycle.h"
#include "engine/ui/pointer_listener.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace lark {
namespace {

struct Press {
    Vec2 position{};
    // Kept apart from `hit`, whose object may be destroyed before the press ends.
    bool onInterface = false;
    bool moved = false;
    Handle<Object> hit;
    Handle<Object> pressed;
    Handle<Object> dragged;
};

Press press;

/// What `IsOverInterface` found for a pointer that rests, unpressed. Nothing reads that answer but the board's rules,
/// which look at it only under a press, so the interface is not walked for it again every frame.
struct Resting {
    bool isKnown = false;
    Vec2 position{};
    bool isOver = false;
};

Resting resting;
const RunReset kForgetPress{[] {
    press = {};
    resting = {};
}};

/// The nearest object, from `object` up, with an enabled listener that passes the test.
template <class Listener, class Test>
Object* ReceiverFrom(Object* object, const Test& test) {
    for (; object; object = object->parent()) {
        for (Component& component : object->components()) {
            const Listener* listener = component.IsActiveAndEnabled() ? component.As<Listener>() : nullptr;
            if (listener && test(*listener)) return object;
        }
    }
    return nullptr;
}

template <class Listener>
Object* ReceiverFrom(Object* object) {
    return ReceiverFrom<Listener>(object, [](const Listener&) { return true; });
}

/// The listeners are chosen first: a click that closes a page must still reach the component that plays its sound.
template <class Listener, class... Parameters, class... Args>
void Tell(Handle<Object> object, void (Listener::*hook)(Parameters...), const Args&... args) {
    if (!object) return;
    std::vector<Handle<Component>> listeners;
    for (Component& component : object->components()) {
        if (component.IsActiveAndEnabled() && component.Is<Listener>()) listeners.emplace_back(component);
    }
    // A listener may destroy others in its hook; `Alive` passes over those that are gone.
    for (Component& component : Alive(listeners)) {
        Lifecycle::Guarded(component, [&] { (component.As<Listener>()->*hook)(args...); });
    }
}

PointerEvent PresentEvent() {
    return {Input::PointerPosition(), press.position, Input::PointerDelta()};
}

void Begin() {
    Object* hit = Pointer::TopmostAt(Input::PointerPosition());
    // Asked before `OnTouch` is told, since a listener may stop its movement in answer to it.
    const bool isCatch = ReceiverFrom<DragListener>(hit, std::mem_fn(&DragListener::IsRushing)) != nullptr;
    press = {.position = Input::PointerPosition(),
             .onInterface = hit != nullptr,
             .hit = hit,
             .pressed = isCatch ? nullptr : ReceiverFrom<PressListener>(hit)};
    Tell(ReceiverFrom<DragListener>(hit), &DragListener::OnTouch);
    Tell(press.pressed, &PressListener::OnPointerDown, PresentEvent());
}

void BeginDrag(Vec2 direction) {
    // The search starts at what was first hit, not at what lies under the pointer by now. If no
    // listener wants the direction, the press goes on as a press and may still end in a click.
    press.dragged = ReceiverFrom<DragListener>(
        press.hit.get(), [direction](const DragListener& listener) { return listener.WantsDrag(direction); });
    if (!press.dragged) return;
    if (press.pressed != press.dragged) {
        // `pressed` is cleared before the call, so `End` sends no second `OnPointerUp` and no
        // click.
        Tell(std::exchange(press.pressed, nullptr), &PressListener::OnPointerUp, PresentEvent());
    }
    Tell(press.dragged, &DragListener::OnDragBegin, PresentEvent());
}

void Move() {
    const Vec2 way = Input::PointerPosition() - press.position;
    // `moved` makes this happen once for each press, so a refused drag is not offered again when
    // the direction changes. The direction is that of the whole way from the press, not of the
    // last frame.
    if (!press.moved && Length(way) >= Pointer::kDragThreshold) {
        press.moved = true;
        BeginDrag(Normalized(way));
    }
    Tell(press.dragged, &DragListener::OnDrag, PresentEvent());
}

void Click(Object& object) {
    if (platform::Settings::Get().Flag("log.clicks")) Log::Info("Clicked {}", object.Path());
    Tell(object, &PressListener::OnClick, PresentEvent());
}

void End() {
    // Decided before `OnPointerUp`, whose listeners may move or close what lies under the pointer.
    const bool isClick = !press.dragged && press.pressed == Pointer::PressReceiverAt(Input::PointerPosition());
    Tell(press.pressed, &PressListener::OnPointerUp, PresentEvent());
    // `isClick` is also true when nothing was pressed and nothing is there now, and `OnPointerUp`
    // may have destroyed the object, so the handle is tested again.
    if (isClick && press.pressed) Click(*press.pressed);
    Tell(press.dragged, &DragListener::OnDragEnd, PresentEvent());
}

}  // namespace

Object* Pointer::PressReceiverAt(Vec2 point) {
    return ReceiverFrom<PressListener>(TopmostAt(point));
}

bool Pointer::IsOverInterface() {
    if (press.onInterface) return true;
    const Vec2 position = Input::PointerPosition();
    const bool isAtRest =
        !Input::IsPointerDown() && !Input::PointerWentDown() && !Input::PointerWentUp() && Input::Wheel() == 0;
    // Any press, release or wheel turn drops the stored answer, so the first frame of rest after
    // it walks the interface anew.
    if (!isAtRest) {
        resting.isKnown = false;
        return TopmostAt(position) != nullptr;
    }
    if (!resting.isKnown || resting.position != position) resting = {true, position, TopmostAt(position) != nullptr};
    return resting.isOver;
}

bool Pointer::IsOver(const Object& object) {
    return std::ranges::any_of(Raycast(Input::PointerPosition()),
                               [&](Handle<Object> hit) { return hit->IsWithin(object); });
}

void Pointer::Dispatch() {
    if (Input::PointerWentDown()) {
        Begin();
    } else if (Input::PointerWentUp()) {
        // Leaves `press` filled, so `IsOverInterface` still answers for it in the frame of the
        // release.
        End();
    } else if (!Input::IsPointerDown()) {
        // The first frame without a button down or released forgets the press.
        press = {};
    } else if (!IsZero(Input::PointerDelta())) {
        // Reached only when the pointer has moved, so a finger held still causes no `OnDrag`.
        Move();
    }
    if (Input::Wheel() != 0) {
        Tell(ReceiverFrom<WheelListener>(TopmostAt(Input::PointerPosition())), &WheelListener::OnWheel, Input::Wheel());
    }
}

}  // namespace lark
