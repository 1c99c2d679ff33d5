#include "match3/session/view/control_assistant.h"

#include "app/project.h"
#include "core/wait_with_delay.h"
#include "engine/input/input.h"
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
    platform::Display::Get().KeepAwake(true);
}

void ControlAssistant::OnDestroy() {
    platform::Display::Get().KeepAwake(false);
}

Slot* ControlAssistant::SlotAt(Vec2 point) {
    const Vec2 cell = glm::floor(point / Project::main->slot_offset);
    return Slot::all.Find({static_cast<int>(cell.x), static_cast<int>(cell.y)});
}

bool ControlAssistant::IsOverUI() {
    return Pointer::IsOverInterface();
}

bool ControlAssistant::IsControl() {
    return Time::Scale() != 0 && SessionInfo::IsPlaying();
}

Vec2 ControlAssistant::GetPoint() const {
    return controlCamera->ScreenToWorld(Input::PointerPosition());
}

Sequence ControlAssistant::ControlRoutine(Handle<LevelRule> rule) {
    currentMode_ = ControlMode::Regular;
    co_await WaitWithDelay(kStartDelaySeconds, IsControl);
    for (;; co_await NextFrame()) {
        if (!IsControl()) continue;
        if (currentMode_ == ControlMode::Click)
            ClickControl();
        else if (currentMode_ == ControlMode::Regular)
            RegularControl(*rule);
    }
}

void ControlAssistant::ClickControl() {
    if (Input::PointerWentDown() && !IsOverUI()) onClick.Invoke(GetSlotFromTouch());
}

void ControlAssistant::RegularControl(LevelRule& rule) const {
    const bool isPress = Input::IsPointerDown();
    rule.Control(Input::PointerWentDown(), isPress, Input::PointerWentUp(), isPress && IsOverUI(),
                 isPress ? GetPoint() : Vec2{});
}

}  // namespace lark
