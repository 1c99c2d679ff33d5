/*
 * Splits a gift between the profile and the lives component, and finds the pictures of items. The
 * three grants are layers: GrantUnsaved hands the items out, GrantUnseen adds the save, and Grant
 * adds the refresh of the counters. A change to how items are given therefore belongs in the
 * lowest layer.
 */
#include "economy/rewards/grant.h"

#include "app/labels/item_counter.h"
#include "core/locator.h"
#include "economy/lives/lives_manager.h"
#include "profile/current_user.h"

namespace lark {
namespace {

// An item that is missing here still works, but is shown as a gift box.
constexpr std::pair<ItemID, std::string_view> kIcons[] = {
    {ItemID::coin, "ui/coin"},
    {ItemID::life, "ui/heart"},
    {ItemID::lifeslot, "ui/heart-plus"},
    {ItemID::noads, "ui/no-ads"},
    {ItemID::spin, "ui/spin"},
    {ItemID::extramoves, "boosters/extra-moves"},
    {ItemID::paint, "boosters/paint"},
    {ItemID::surprise, "boosters/surprise"},
    {ItemID::pearl, "boosters/pearl"},
    {ItemID::glove, "boosters/glove"},
    {ItemID::firework, "boosters/firework"},
    {ItemID::tornado, "boosters/tornado"},
    {ItemID::discoball, "boosters/discoball"},
    {ItemID::poweritup, "boosters/power-it-up"},
    {ItemID::rainbowball, "boosters/rainbow-ball"},
    {ItemID::crisscross, "boosters/criss-cross"},
    {ItemID::atomicbomb, "boosters/atomic-bomb"},
    {ItemID::magichand, "boosters/magic-hand"},
    {ItemID::magichammer, "boosters/magic-hammer"},
    {ItemID::kaboom, "boosters/kaboom"},
    {ItemID::doubletrouble, "boosters/double-trouble"},
};

// What the profile does not take itself, added up over the whole gift.
struct Lives {
    int lives = 0;
    int slots = 0;
};

/// Does not save. Gives back what is for the lives component.
Lives AddToProfile(std::span<const ItemAmount> amounts) {
    // Entries of the same kind add up: 5 coins, 1 life and 2 lives put 5 coins in the profile and
    // give back 3 lives and 0 slots.
    Lives rest;
    for (const auto [item, count] : amounts) {
        if (item == ItemID::life) {
            rest.lives += count;
        } else if (item == ItemID::lifeslot) {
            rest.slots += count;
        } else {
            CurrentUser::main().Add(item, count);
        }
    }
    return rest;
}

void GrantLives(Lives given, int unlimitedHours) {
    // A gift of plain items ends here and never asks for the lives component.
    if (given.lives == 0 && given.slots == 0 && unlimitedHours == 0) return;
    auto* keeper = Locator::Get<LivesManager>();
    if (!keeper) return;
    if (given.slots > 0) keeper->AddLifeSlots(given.slots, false);
    if (given.lives > 0) keeper->GiveShownLives(given.lives);
    if (unlimitedHours == 0) return;
    // The component's period first, since it alone keeps lives from burning.
    keeper->GiveInifinite(unlimitedHours * 60);
    // The profile takes hours, while the component above takes sixty times the number: 2 hours go
    // there as 120 and here as 2.
    CurrentUser::main().lifeSystem.SetUnlimitedLives(unlimitedHours);
}

}  // namespace

void Grant(std::span<const ItemAmount> amounts, int unlimitedHours) {
    GrantUnseen(amounts, unlimitedHours);
    ItemCounter::RefreshAll();
}

void GrantUnseen(std::span<const ItemAmount> amounts, int unlimitedHours) {
    GrantUnsaved(amounts, unlimitedHours);
    // This runs for an empty gift too, so a caller's keys in the settings store are written even
    // when there is nothing to hand out.
    CurrentUser::main().Save();
}

void GrantUnsaved(std::span<const ItemAmount> amounts, int unlimitedHours) {
    // The argument is complete before the call begins, so the other items are already in the
    // profile when the lives component saves it.
    GrantLives(AddToProfile(amounts), unlimitedHours);  // Lives last, since they save the profile too.
}

Sprite IconOf(ItemID item) {
    for (const auto& [id, sprite] : kIcons) {
        if (id == item) return Sprite::Find(sprite);
    }
    return Sprite::Find("ui/gift");
}

}  // namespace lark
