#include "app/pages/back_buttons.h"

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

// Only the button that a tap there would reach, and only one: every button on screen clicked at once would also
// press those under the open window, such as the pause button under a line of the level's dialogue.
void AndroidBackButton::OnFrame() {
    if (!IsBackKeyFree() || Pointer::PressReceiverAt(transform().WorldRect().Centre()) != &object()) return;
    takenInFrame = Time::Frame();
    Require<Button>().Click();
}

void GameBackButton::OnLateFrame() {
    if (IsBackKeyFree()) UIAssistant::main->ShowPage("Quit PopUp");
}

}  // namespace lark
