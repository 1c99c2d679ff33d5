/*
 * Turns display events into input state that the game can query at any time in a frame. Some of
 * it, such as fingers, held keys and the pointer's position, lasts across frames; the rest is
 * wiped by BeginFrame. Take may refuse a pointer event by returning false, and the caller must
 * then offer the same event again after the next BeginFrame.
 */
#include "engine/input/input.h"

#include <optional>
#include <set>
#include <vector>

#include "engine/render/screen.h"
#include "engine/run_reset.h"
#include "platform/display.h"

namespace lark {
namespace {

/// What lasts for one frame only.
struct Happenings {
    bool wentDown = false;
    bool wentUp = false;
    bool back = false;
    bool enter = false;
    Vec2 delta{};
    float wheel = 0;
    std::string typed;
};

Happenings frame;
std::vector<Input::Touch> touches;
// The finger that acts as the pointer; empty while none does, even if other fingers are still
// down.
std::optional<int64_t> pointerId;
Vec2 pointerPosition{};
std::set<std::string, std::less<>> heldKeys;

// A finger that a run left down is not down in the next.
const RunReset kLiftEverything{[] {
    frame = {};
    touches.clear();
    heldKeys.clear();
    pointerId.reset();
    pointerPosition = {};
}};

void Move(int64_t id, Vec2 position) {
    if (const auto touch = std::ranges::find(touches, id, &Input::Touch::id); touch != touches.end()) {
        touch->delta += position - touch->position;
        touch->position = position;
    }
    // With nothing down, any movement moves the pointer, as when a mouse hovers. A second finger
    // moves only its own touch.
    if (pointerId == id || touches.empty()) {
        frame.delta += position - pointerPosition;
        pointerPosition = position;
    }
}

void Press(int64_t id, Vec2 position) {
    // A repeated press of an id that is already down is ignored, which keeps ids unique in
    // `touches`.
    if (std::ranges::count(touches, id, &Input::Touch::id) > 0) return;
    if (touches.empty()) {
        pointerId = id;
        pointerPosition = position;
        frame.wentDown = true;
        // Drops hover movement from earlier in the frame, so that it doesn't count as a drag.
        frame.delta = {};
    }
    touches.push_back({id, position, {}});
}

void Release(int64_t id, Vec2 position) {
    // Must come before the erase, so that the way to the release point still counts.
    Move(id, position);
    std::erase_if(touches, [id](const Input::Touch& touch) { return touch.id == id; });
    // When the pointer's finger lifts, no remaining finger takes over; a new pointer needs a press
    // with no touches left.
    if (pointerId != id) return;
    pointerId.reset();
    frame.wentUp = true;
}

}  // namespace

void Input::BeginFrame() {
    frame = {};
    for (Touch& touch : touches) touch.delta = {};
}

bool Input::Take(const platform::DisplayEvent& event) {
    using enum platform::DisplayEvent::Kind;

    // A frame that saw the pointer go down or up shows it where that happened. A flick also gets a frame in which
    // it has moved and is still held, however quick it was.
    const bool isPointerEvent = event.kind == PointerDown || event.kind == PointerMove || event.kind == PointerUp;
    if (isPointerEvent && (frame.wentDown || frame.wentUp)) return false;
    // Down, move and up that arrive together take three frames: the first ends after the press,
    // the second takes the move and refuses the release, and the third takes it.
    if (event.kind == PointerUp && !IsZero(frame.delta)) return false;

    const Vec2 position = Screen::FromPixels(event.position);
    switch (event.kind) {
        case PointerDown: Press(event.pointer, position); break;
        case PointerMove: Move(event.pointer, position); break;
        case PointerUp: Release(event.pointer, position); break;
        case Wheel: frame.wheel += event.wheel; break;
        case Back: frame.back = true; break;
        case Enter: frame.enter = true; break;
        case Text: frame.typed += event.text; break;
        // Kept in line with the text, so a reader can apply typing and deletions in the order they
        // came.
        case Backspace: frame.typed += '\b'; break;
        case KeyDown: heldKeys.insert(event.text); break;
        case KeyUp: heldKeys.erase(event.text); break;
        default: break;
    }
    return true;
}

bool Input::PointerWentDown() {
    return frame.wentDown;
}

bool Input::IsPointerDown() {
    return pointerId.has_value();
}

bool Input::PointerWentUp() {
    return frame.wentUp;
}

Vec2 Input::PointerPosition() {
    return pointerPosition;
}

Vec2 Input::PointerDelta() {
    return frame.delta;
}

std::span<const Input::Touch> Input::Touches() {
    return touches;
}

float Input::Pinch() {
    if (touches.size() < 2) return 0;
    const Touch& a = touches[0];
    const Touch& b = touches[1];
    // Positive when the fingers spread: if they were 100 apart and one moves 20 further away, this
    // gives 120 - 100 = 20.
    return Distance(a.position, b.position) - Distance(a.position - a.delta, b.position - b.delta);
}

float Input::Wheel() {
    return frame.wheel;
}

bool Input::BackPressed() {
    return frame.back;
}

bool Input::EnterPressed() {
    return frame.enter;
}

bool Input::IsKeyHeld(char key) {
    return heldKeys.contains(std::string(1, key));
}

const std::string& Input::TypedText() {
    return frame.typed;
}

}  // namespace lark
