/*
 * Maps the text keys of the coin store to what they give and decides when they may be bought. One
 * table sorts the keys into four kinds, and both the test for a gain and the giving itself switch
 * on that kind. `PassesLifeRules` is separate: it compares the keys directly and uses no table.
 * `Give` repeats the test for a gain before it touches the lives or the profile.
 */
#include "economy/store/soft_goods.h"

#include "core/locator.h"
#include "economy/lives/lives_manager.h"
#include "economy/rewards/grant.h"
#include "engine/scene/names.h"
#include "platform/log.h"
#include "profile/current_user.h"

namespace lark::soft_goods {
namespace {

enum class Kind { UnlimitedHours, Refill, Slots, Booster };

// `number` stays 0 for refills and boosters, which do not read it. A booster's amount comes from
// the `quantity` argument, while `lifeday` gives 24 hours whatever the quantity.
struct Goods {
    std::string_view key;
    Kind kind;
    int number = 0;  ///< Of hours or slots.
};

constexpr Goods kGoods[]{
    {"lifehour", Kind::UnlimitedHours, 1},
    {"lifeday", Kind::UnlimitedHours, 24},
    {"refuel", Kind::Refill},
    {"life6", Kind::Slots, 6},
    {"life7", Kind::Slots, 7},
    {"life8", Kind::Slots, 8},
    {"tornado", Kind::Booster},
    {"extramoves", Kind::Booster},
    {"firework", Kind::Booster},
    {"surprise", Kind::Booster},
    {"glove", Kind::Booster},
};

const Goods* Find(std::string_view key) {
    const auto* found = std::ranges::find(kGoods, key, &Goods::key);
    return found == std::end(kGoods) ? nullptr : found;
}

}  // namespace

bool WouldGiveAnything(std::string_view key, int quantity) {
    const Goods* goods = Find(key);
    if (!goods) return false;
    const auto* lives = Locator::Get<LivesManager>();
    switch (goods->kind) {
        case Kind::UnlimitedHours: return lives != nullptr;
        case Kind::Refill: return lives && !lives->HasMaxLives() && !lives->HasInfiniteLives();
        case Kind::Slots: return lives && lives->MaxLives() <= goods->number;
        case Kind::Booster: return quantity > 0;
    }
    return false;
}

bool PassesLifeRules(std::string_view key) {
    const auto* lives = Locator::Get<LivesManager>();
    if (!lives) return true;
    const auto isOneOf = [&](std::initializer_list<std::string_view> keys) {
        return std::ranges::count(keys, key) > 0;
    };
    bool passes = true;
    // Does not stop at the first hit, so several lines can be logged: at a maximum of 7, `life6`
    // breaks the first two slot rules and `life7` the second, while `life8` still passes.
    const auto forbid = [&](bool when, std::string_view line) {
        if (!when) return;
        Log::Info("{}", line);
        passes = false;
    };
    forbid(key == "refuel" && lives->HasMaxLives(), "<b>Not creating refuel</b>");
    // Refused during unlimited lives, where it would give nothing: pressable, its Okay would do nothing.
    if (key == "refuel" && lives->HasInfiniteLives()) passes = false;
    forbid(key == "life6" && lives->MaxLives() > 5, "<b>Not creating life 6 iap</b>");
    forbid(isOneOf({"life6", "life7"}) && lives->MaxLives() > 6, "<b>Not creating life 6 & 7 iap</b>");
    forbid(isOneOf({"life6", "life7", "life8"}) && lives->MaxLives() > 7, "<b>Not creating life 6 & 7 & 8 iap</b>");
    return passes;
}

void Give(std::string_view key, int quantity) {
    if (!WouldGiveAnything(key, quantity)) return;
    // The guard above has already returned for an unknown key, and for a life key without a lives
    // component, so neither lookup below needs a null test.
    const Goods& goods = *Find(key);
    switch (goods.kind) {
        case Kind::UnlimitedHours: return GrantUnsaved(std::span<const ItemAmount>(), /*unlimitedHours=*/goods.number);
        case Kind::Refill: return CurrentUser::main().lifeSystem.Refuel();
        case Kind::Slots:
            CurrentUser::main().Set(ItemID::life, goods.number);
            return Locator::Get<LivesManager>()->SetLifeSlots(goods.number, true);
        case Kind::Booster: {
            // The key doubles as the name of an `ItemID`, so a booster added to the table needs an
            // enumerator of that name.
            const ItemAmount booster{*ParseEnum<ItemID>(key), quantity};
            return GrantUnsaved(std::span(&booster, 1));
        }
    }
}

}  // namespace lark::soft_goods
