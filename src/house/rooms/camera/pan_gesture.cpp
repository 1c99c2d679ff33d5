/*
 * Follow times a press and raises the shared ItemClick::isPanning; EndFrame lowers it once the
 * taps have seen it.
 */
#include "house/rooms/camera/pan_gesture.h"

#include "engine/input/input.h"
#include "engine/ui/pointer.h"
#include "house/rooms/header/ui_manager.h"
#include "house/rooms/items/item_click.h"

namespace lark {
namespace {

constexpr float kLongestTapSeconds = 0.2f;

}  // namespace

bool PanGesture::Follow() {
    if (Input::PointerWentDown()) {
        // Decided once, at the start: a press that begins on the interface never becomes a house
        // drag by sliding off it.
        isHeld_ = !Pointer::IsOverInterface();
        heldSeconds_ = 0;
    } else {
        heldSeconds_ += Time::Delta();
    }
    // A dialogue that opens during a press ends it for good; closing the dialogue needs a new
    // press.
    if (!Input::IsPointerDown() || UIManager::dialogueOpen) isHeld_ = false;
    if (!isHeld_) return false;

    if (heldSeconds_ > kLongestTapSeconds) ItemClick::isPanning = true;
    return true;
}

void PanGesture::EndFrame() {
    if (!Input::IsPointerDown()) ItemClick::isPanning = false;
}

float HouseWheel() {
    return Input::Wheel() == 0 || UIManager::dialogueOpen || Pointer::IsOverInterface() ? 0 : Input::Wheel();
}

}  // namespace lark
