#include "economy/rewards/grant.h"

#include "app/labels/item_counter.h"
#include "core/locator.h"
#include "economy/lives/lives_manager.h"
#include "platform/log.h"
#include "profile/current_user.h"

namespace lark {
namespace {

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

void GrantLives(int lives, int slots) {
    if (lives == 0 && slots == 0) return;
    auto* keeper = Locator::Get<LivesManager>();
    if (!keeper) return Log::Fault("Lives were granted in a scene without a LivesManager");
    if (slots > 0) keeper->AddLifeSlots(slots, false);
    if (lives > 0) keeper->GiveLives(lives);
}

}  // namespace

void Grant(std::span<const ItemAmount> amounts) {
    GrantUnseen(amounts);
    ItemCounter::RefreshAll();
}

void GrantUnseen(std::span<const ItemAmount> amounts) {
    CurrentUser& user = CurrentUser::main();
    int lives = 0;
    int slots = 0;
    for (const auto [item, count] : amounts) {
        if (item == ItemID::life) {
            lives += count;
        } else if (item == ItemID::lifeslot) {
            slots += count;
        } else {
            user.Add(item, count);
        }
    }
    GrantLives(lives, slots);  // Last, since it saves the profile too.
    user.Save();
}

Sprite IconOf(ItemID item) {
    for (const auto& [id, sprite] : kIcons) {
        if (id == item) return Sprite::Find(sprite);
    }
    return Sprite::Find("ui/gift");
}

}  // namespace lark
