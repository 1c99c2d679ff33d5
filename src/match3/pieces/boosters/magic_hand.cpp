#include "match3/pieces/boosters/magic_hand.h"

#include "app/labels/item_counter.h"
#include "match3/pieces/bombs/blast.h"
#include "match3/pieces/boosters/booster_assistant.h"
#include "match3/session/view/control_assistant.h"
#include "profile/current_user.h"

namespace lark {
namespace {

/// How often the second tap is looked for, in the game's time.
constexpr float kPollSeconds = 0.1f;

/// The cells in play around this one. A block that can't hold a chip would be left with one inside it, so its
/// cell can't take part.
booster_board::Slots CellsAround(const Slot& slot) {
    booster_board::Slots around = SlotsAround(slot.position);
    std::erase_if(around, [](Handle<Slot> near) { return near->block && !near->block->CanItContainChip(); });
    return around;
}

/// A chip that has no cell to go to would leave the hand, paid for, waiting for ever.
booster_board::Slots GraspableSlots() {
    booster_board::Slots slots = booster_board::FreeColoredSlots();
    std::erase_if(slots, [](Handle<Slot> slot) { return CellsAround(*slot).empty(); });
    return slots;
}

}  // namespace

Sequence MagicHand::Logic() {
    counter = 0;
    const Handle<Slot> first = co_await WaitForTap(GraspableSlots());
    if (!first) {
        BoosterAssistant::main->boosterMode.reset();
        co_return;
    }

    counter = 1;
    hitGroup = CellsAround(*first);
    for (Slot& near : Alive(hitGroup)) near.Highlight();
    ch = first->chip();
    // It waits for the second tap after its work is done, so the runner charges it now.
    ControlAssistant::main->ChangeMode(ControlAssistant::ControlMode::Click);
    ControlAssistant::main->onClick.Add(*this, &MagicHand::OnClick);
    StartSequence(KeepInReach());
}

Sequence MagicHand::KeepInReach() {
    const auto isInPlay = [](const Handle<Slot>& near) { return near && near->isActiveSlot; };
    for (; slot; co_await Seconds(kPollSeconds)) {
        // The window of a deep level has moved on from every cell of the group, or the chip taken first has fallen
        // out of its cell: no tap can make the swap again, and one would drop the chip that stands there now.
        if (slot->chip() == ch.get() && std::ranges::any_of(hitGroup, isInPlay)) continue;
        LetGo();
    }
}

void MagicHand::LetGo() {
    for (Slot& near : Alive(hitGroup)) near.Unlight();
    ControlAssistant::main->ChangeMode(ControlAssistant::ControlMode::Regular);
    ControlAssistant::main->onClick.Remove(*this);
    slot = nullptr;
    CurrentUser::main().Add(itemID, 1);
    CurrentUser::main().Save();
    ItemCounter::RefreshAll();
}

void MagicHand::OnClick(Slot* tapped) {
    if (counter == 0) return AimedBooster::OnClick(tapped);
    slot2 = tapped;
    StartSequence(Phase2());
}

Sequence MagicHand::Phase2() {
    while (!(slot2 && std::ranges::count(hitGroup, slot2) > 0)) co_await Seconds(kPollSeconds);
    for (Slot& cell : Alive(booster_board::FreeColoredSlots())) cell.Unlight();
    // A cell of the group under a block is no such cell, and would stay lit.
    for (Slot& near : Alive(hitGroup)) near.Unlight();
    if (slot && slot->chip() != ch.get()) {
        slot2 = nullptr;
        co_return LetGo();
    }
    if (slot) {
        slot->SetChip(slot2->chip());
        slot2->SetChip(ch.get());
    }
    ControlAssistant::main->ChangeMode(ControlAssistant::ControlMode::Regular);
    ControlAssistant::main->onClick.Remove(*this);
    slot = nullptr;
    slot2 = nullptr;
    BoosterAssistant::main->boosterMode.reset();
    booster_board::StartMatching();
}

}  // namespace lark
