#include "match3/pieces/boosters/magic_hand.h"

#include "engine/animation/tween.h"
#include "match3/pieces/bombs/blast.h"

namespace lark {
namespace {

constexpr std::string_view kGrab = "Grab";
constexpr std::string_view kLetGo = "LetGo";
constexpr Pace kCarry{0.25f, EasingFunctions::easeInOutQuad};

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
    if (!first) co_return;

    counter = 1;
    hitGroup = CellsAround(*first);
    ch = first->chip();
    transform().position = first->Center();
    Perform(kGrab);
    // The first tap has decided where it acts, so the runner is done with it and charges it now.
    StartSequence(Phase2(first));
}

Sequence MagicHand::Phase2(Handle<Slot> first) {
    slot2 = co_await WaitForTap(hitGroup, Tap::Further);
    if (!slot2 || !first) co_return;

    ++counter;
    Perform(kUse);
    first->SetChip(slot2->chip());
    slot2->SetChip(ch.get());
    co_await MoveTo(object(), slot2->Center(), kCarry);
    co_await While(IChip::IsAnyFalling);
    Perform(kLetGo);
    slot = nullptr;
    slot2 = nullptr;
    booster_board::StartMatching();
}

}  // namespace lark
