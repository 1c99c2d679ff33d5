#include "app/pages/back_buttons.h"

#include "app/pages/question.h"
#include "app/pages/ui_assistant.h"
#include "engine/input/input.h"
#include "engine/run_reset.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer.h"

namespace lark {
namespace {

/// One press does one thing, however many buttons listen.
int64_t takenInFrame = -1;

bool IsBackKeyFree() {
    return Input::BackPressed() && takenInFrame != Time::Frame();
}

// A new run counts its frames from 0 again.
const RunReset kForgetTakenPress{[] { takenInFrame = -1; }};

}  // namespace

void AndroidBackButton::OnFrame() {
    if (!IsBackKeyFree() || Pointer::PressReceiverAt(transform().WorldRect().Centre()) != &object()) return;
    takenInFrame = Time::Frame();
    Require<Button>().Click();
}

void GameBackButton::OnLateFrame() {
    if (IsBackKeyFree() && !Question::IsOpen()) UIAssistant::main->ShowPage("Quit PopUp");
}

}  // namespace lark
