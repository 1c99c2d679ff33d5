#include "match3/pieces/boosters/aimed_booster.h"

#include "match3/session/view/control_assistant.h"

namespace lark {
namespace {

/// How often the tap is looked for, in the game's time.
constexpr float kPollSeconds = 0.1f;

}  // namespace

SequenceOf<Handle<Slot>> AimedBooster::WaitForTap(booster_board::Slots targets, Tap tap) {
    const Handle<ControlAssistant> control = ControlAssistant::main;
    const ControlAssistant::ControlMode before = control->GetMode();
    for (Slot& target : Alive(targets)) target.Highlight();
    control->ChangeMode(ControlAssistant::ControlMode::Click);
    control->onClick.Add(*this, &AimedBooster::OnClick);

    slot = nullptr;
    isAiming_ = tap == Tap::Aiming;
    // Once it has been paid for, it can no longer be put back.
    const auto isPutBack = [&] { return isAiming_ && IsCanceled(); };
    while (!isPutBack() && !(slot && std::ranges::count(targets, slot) > 0)) co_await Seconds(kPollSeconds);
    const bool putBack = isPutBack();
    isAiming_ = false;

    control->onClick.Remove(*this);
    // A further tap comes after the runner has given the board back.
    control->ChangeMode(tap == Tap::Further ? ControlAssistant::ControlMode::Regular : before);
    for (Slot& target : Alive(targets)) target.Unlight();
    co_return putBack ? nullptr : slot;
}

}  // namespace lark
