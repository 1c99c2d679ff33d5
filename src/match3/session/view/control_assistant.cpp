/*
 * Reads the pointer once a frame and passes it on according to the current mode. On creation it
 * picks one set of callbacks, for touches or for a mouse, and the rest of the code asks only
 * those. ControlRoutine then loops, giving the pointer to the rule in Regular mode or sending
 * board taps to `onClick` in Click mode. On a touch screen a point may be asked for only while a
 * touch exists, and the callers keep to that.
 */
#include "match3/session/view/control_assistant.h"

#include "core/wait_with_delay.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/description.h"
#include "engine/ui/pointer.h"
#include "match3/session/board/slot.h"
#include "match3/session/flow/level_rule.h"
#include "match3/session/flow/session_info.h"
#include "platform/display.h"

namespace lark {
namespace {

/// So that the tap that started the level does not reach its board.
constexpr float kStartDelaySeconds = 0.2f;

}  // namespace

void ControlAssistant::Describe(Description<ControlAssistant>& type) {
    type.Field("controlCamera", &ControlAssistant::controlCamera);
}

void ControlAssistant::OnCreate() {
    isMobilePlatform = platform::Display::Get().IsTouchScreen();
    const Handle<ControlAssistant> self = *this;
    if (isMobilePlatform) {
        isBegan = [] { return !Input::Touches().empty() && Input::PointerWentDown(); };
        isPress = [] { return !Input::Touches().empty(); };
        stoppedPressing = [] { return !Input::Touches().empty() && Input::PointerWentUp(); };
        // Takes the first touch, so the list must not be empty when this is called.
        getPoint = [self] { return self->controlCamera->ScreenToWorld(Input::Touches().front().position); };
    } else {
        isBegan = Input::PointerWentDown;
        isPress = Input::IsPointerDown;
        stoppedPressing = Input::PointerWentUp;
        getPoint = [self] { return self->controlCamera->ScreenToWorld(Input::PointerPosition()); };
    }
    platform::Display::Get().KeepAwake(true);
}

bool ControlAssistant::IsOverUI() {
    return Pointer::IsOverInterface();
}

bool ControlAssistant::IsControl() {
    return Time::Scale() != 0 && SessionInfo::IsPlaying();
}

Collider* ControlAssistant::CastAt(Vec2 point) {
    const std::vector<Handle<Collider>> found = Collider::OverlapPoint(point);
    hit = found.empty() ? nullptr : found.front();
    return hit.get();
}

Sequence ControlAssistant::ControlRoutine(Handle<LevelRule> rule) {
    if (!SessionInfo::current) co_return;
    // A level left while a booster waited for a tap must not leave the next one deaf.
    currentMode = ControlMode::Regular;
    co_await WaitWithDelay(kStartDelaySeconds, IsControl);
    for (;; co_await NextFrame()) {
        // Skips the frame while paused or not playing; `continue` still goes through the loop's
        // wait for the next frame.
        if (!IsControl()) continue;
        if (currentMode == ControlMode::Click) {
            ClickControl();
        } else if (currentMode == ControlMode::Regular) {
            const bool pressed = isPress();
            // Without a press the point is zero, because a touch screen then has no touch to read.
            rule->Control(isBegan(), pressed, stoppedPressing(), IsOverUI(), pressed ? getPoint() : Vec2{});
        }
    }
}

void ControlAssistant::ClickControl() {
    // Testing the press first also ensures that there is a touch for `getPoint` to read.
    if (!isBegan() || IsOverUI()) return;
    if (Collider* found = CastAt(getPoint())) onClick.Invoke(found->Get<Slot>());
}

Slot* ControlAssistant::GetSlotFromTouch() {
    // A mouse has a position at any time; a touch screen has none without a touch, so this must
    // come before `getPoint`.
    if (isMobilePlatform && Input::Touches().empty()) return nullptr;
    Collider* found = CastAt(getPoint());
    return found ? found->Get<Slot>() : nullptr;
}

}  // namespace lark
