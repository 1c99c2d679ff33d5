#include "match3/pieces/boosters/magic_hand.h"

#include "engine/animation/tween.h"
#include "match3/pieces/bombs/blast.h"
#include "match3/pieces/boosters/ui/booster_ui.h"

namespace lark {
namespace {

constexpr std::string_view kSecondMessage = "2message";
constexpr std::string_view kGrab = "Grab";
constexpr std::string_view kLetGo = "LetGo";
constexpr Pace kCarry{0.25f, EasingFunctions::easeInOutQuad};

booster_board::Slots FreeChipsAround(const Slot& slot) {
    booster_board::Slots around = SlotsAround(slot.position);
    std::erase_if(around, [](Handle<Slot> near) { return !near->FreeChip(); });
    return around;
}

/// A chip that has none to be swapped with would leave the hand, paid for, waiting for ever.
booster_board::Slots GraspableSlots() {
    booster_board::Slots slots = booster_board::FreeColoredSlots();
    std::erase_if(slots, [](Handle<Slot> slot) { return FreeChipsAround(*slot).empty(); });
    return slots;
}

}  // namespace

Sequence MagicHand::Logic() {
    const Handle<Slot> first = co_await WaitForTap(GraspableSlots());
    if (!first) co_return;

    transform().position = first->Center();
    Perform(kGrab);
    BoosterUI::main->Say(Phrase(Key(kSecondMessage)));
    // The first tap has decided where it acts, so it is paid for now.
    if (const Handle<Slot> second = co_await WaitForTap(FreeChipsAround(*first), Tap::Further)) {
        co_await Swap(first, second);
    }
    Perform(kLetGo);
}

Sequence MagicHand::Swap(Handle<Slot> first, Handle<Slot> second) {
    Perform(kUse);
    IChip* held = first->chip();
    first->SetChip(second->chip());
    second->SetChip(held);
    co_await MoveTo(object(), second->Center(), kCarry);
    co_await While(IChip::IsAnyFalling);
}

std::vector<std::string> MagicHand::RequriedLocalizationKeys() const {
    std::vector<std::string> keys = IBooster::RequriedLocalizationKeys();
    keys.push_back(Key(kSecondMessage));
    return keys;
}

std::vector<std::string> MagicHand::GetAnimationNames() const {
    return {std::string(kGrab), std::string(kUse), std::string(kLetGo)};
}

}  // namespace lark
