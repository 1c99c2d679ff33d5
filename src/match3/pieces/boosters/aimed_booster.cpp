/*
 * Holds a booster until the player taps one of the lit cells or puts it back. WaitForTap switches
 * the controls to clicks, polls the `slot` that OnClick fills, and restores the controls and the
 * lights before it returns.
 */
#include "match3/pieces/boosters/aimed_booster.h"

#include "match3/session/view/control_assistant.h"

namespace lark {
namespace {

/// How often the tap is looked for, in the game's time.
constexpr float kPollSeconds = 0.1f;

}  // namespace

SequenceOf<Handle<Slot>> AimedBooster::WaitForTap(booster_board::Slots targets) {
    const Handle<ControlAssistant> control = ControlAssistant::main;
    for (Slot& target : Alive(targets)) target.Highlight();
    control->ChangeMode(ControlAssistant::ControlMode::Click);
    control->onClick.Add(*this, &AimedBooster::OnClick);

    // A tap left from an earlier aim could otherwise end the wait at once.
    slot = nullptr;
    isAiming_ = true;
    while (!IsCanceled() && !(slot && std::ranges::count(targets, slot) > 0)) co_await Seconds(kPollSeconds);
    // Putting the booster back wins over a tap made within the same poll.
    const bool putBack = IsCanceled();
    isAiming_ = false;

    control->onClick.Remove(*this);
    control->ChangeMode(ControlAssistant::ControlMode::Regular);
    for (Slot& target : Alive(targets)) target.Unlight();
    co_return putBack ? nullptr : slot;
}

}  // namespace lark
