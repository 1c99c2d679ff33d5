/*
 * Fills a shop card from its pack when the card is enabled, and starts the purchase when its
 * button is pressed. A single item shows only its count, a bundle its name, coins and boosters.
 * The price comes from `Purchaser`'s table instead of the pack, so it is also written again at
 * each counter refresh.
 */
#include "economy/store/item_enabler.h"

#include "app/labels/item_counter.h"
#include "economy/store/purchaser.h"
#include "economy/store/tamber_store.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lark {
namespace {

// The order is a contract: place k here is child k of `Boosters` and entry k + 1 of a bundle.
constexpr ItemID kSlots[]{ItemID::rainbowball, ItemID::poweritup,   ItemID::glove,     ItemID::firework,
                          ItemID::magichand,   ItemID::magichammer, ItemID::atomicbomb};

std::string Times(int count) {
    return fmt::format("X {}", count);
}

}  // namespace

void itemEnabler::Describe(Description<itemEnabler>& type) {
    type.Field("data", &itemEnabler::data)
        .Field("PackNameOrTotalCoins", &itemEnabler::PackNameOrTotalCoins)
        .Field("Coins", &itemEnabler::Coins)
        .Field("Price", &itemEnabler::Price)
        .Field("Boosters", &itemEnabler::Boosters)
        .Field("icon", &itemEnabler::icon)
        .Field("item_type", &itemEnabler::item_type);
}

void itemEnabler::OnCreate() {
    ItemCounter::refresh.Add(*this, &itemEnabler::ShowPrice);
}

void itemEnabler::OnEnable() {
    btn = object().GetInChildren<Button>();
    if (item_type == ItemType::Single) {
        PackNameOrTotalCoins->text = Times(data->pack.at(0).itemCount);
    } else {
        ShowBundle();
    }
    ShowPrice();
    btn->onClick.Add(*this, &itemEnabler::PlayButton);
    icon->sprite = data->Icon;
}

/// Entry 0 holds the coins, and entries 1 to 7 the boosters in the order of the slots.
void itemEnabler::ShowBundle() {
    PackNameOrTotalCoins->text = data->PackName;
    const auto& pack = data->pack;
    const auto slots = Boosters->children();
    for (size_t a = 0; a < pack.size(); ++a) {
        // Entry 1 opens slot 0 and entry 7 opens slot 6; entry 0 and those past the seventh
        // booster open none.
        if (a >= 1 && a - 1 < std::size(kSlots)) slots[static_cast<int>(a - 1)].SetActive(true);
        if (pack[a].itemID == ItemID::coin) Coins->text = Times(pack[a].itemCount);
        const auto* slot = std::ranges::find(kSlots, pack[a].itemID);
        const auto k = static_cast<size_t>(slot - kSlots);
        // A bundle of another layout would read past its end.
        if (slot == std::end(kSlots) || k + 1 >= pack.size()) continue;
        // For a glove in entry 3, k is 2, so the third slot's label gets the count of entry 3.
        slots[static_cast<int>(k)].GetInChildren<Text>()->text = Times(pack[k + 1].itemCount);
    }
}

void itemEnabler::ShowPrice() {
    // With no `Purchaser` yet, or no price for this pack, the label keeps the text it has.
    if (!Purchaser::instance) return;
    const auto& prices = Purchaser::instance->marketItemPrices;
    if (const auto price = prices.find(data->iap); price != prices.end()) Price->text = price->second;
}

void itemEnabler::PlayButton() {
    // The flag is raised before the purchase starts, so a second press does nothing until
    // `OnDisable` lowers it.
    if (!std::exchange(clicked, true)) data->Purchase();
}

}  // namespace lark
