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
    btn = object().GetInChildren<Button>();
    btn->onClick.Add(*this, &itemEnabler::PlayButton);
    ItemCounter::refresh.Add(*this, &itemEnabler::ShowPrice);
}

void itemEnabler::OnEnable() {
    if (item_type == ItemType::Single) {
        PackNameOrTotalCoins->text = Times(data->pack.at(0).itemCount);
    } else {
        ShowBundle();
    }
    ShowPrice();
    icon->sprite = data->Icon;
}

void itemEnabler::ShowBundle() {
    PackNameOrTotalCoins->text = Phrase(data->PackName);
    for (const auto [item, count] : data->pack) {
        if (item == ItemID::coin) Coins->text = Times(count);
        const auto* place = std::ranges::find(kSlots, item);
        if (place == std::end(kSlots)) continue;

        Object& slot = Boosters->children()[static_cast<int>(place - kSlots)];
        slot.SetActive(true);
        slot.GetInChildren<Text>()->text = Times(count);
    }
}

void itemEnabler::ShowPrice() {
    if (!Purchaser::instance) return;
    const auto& prices = Purchaser::instance->marketItemPrices;
    if (const auto price = prices.find(data->iap); price != prices.end()) Price->text = price->second;
}

void itemEnabler::PlayButton() {
    if (!std::exchange(clicked, true)) data->Purchase();
}

std::vector<std::string> itemEnabler::RequriedLocalizationKeys() const {
    if (!data || item_type == ItemType::Single) return {};
    return {data->PackName};
}

}  // namespace lark
