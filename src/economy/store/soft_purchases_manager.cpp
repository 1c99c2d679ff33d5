/*
 * Fills the list of the coin store on start, from parallel lists in which one index describes one
 * entry. Each entry is a copy of the template that receives its phrase keys, price, picture, key
 * and quantity, and then handles its own taps. The number of prices decides how many entries there
 * are.
 */
#include "economy/store/soft_purchases_manager.h"

#include "app/labels/quorv_label.h"
#include "economy/store/item_pack.h"
#include "economy/store/soft_goods.h"
#include "economy/store/soft_purchase_item.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lark {

void SoftPurchasesManager::Describe(Description<SoftPurchasesManager>& type) {
    type.Field("purchaseName", &SoftPurchasesManager::purchaseName)
        .Field("quantity", &SoftPurchasesManager::quantity)
        .Field("prices", &SoftPurchasesManager::prices)
        .Field("names", &SoftPurchasesManager::names)
        .Field("descriptions", &SoftPurchasesManager::descriptions)
        .Field("productImages", &SoftPurchasesManager::productImages)
        .Field("entryTemplate", &SoftPurchasesManager::entryTemplate)
        .Field("storeContainer", &SoftPurchasesManager::storeContainer);
}

void SoftPurchasesManager::FillItems() {
    // The lists read with `at` must reach as far as `prices`; a shorter one throws
    // `std::out_of_range`.
    for (size_t i = 0; i < prices.size(); ++i) {
        SoftPurchaseItem& entry = Instantiate(*entryTemplate, storeContainer.get());
        entry.object().transform().SetScale(1);
        // The names and descriptions are phrase keys, read in the player's language.
        QuorvLabel& title = entry.title->Require<QuorvLabel>();
        QuorvLabel& description = entry.description->Require<QuorvLabel>();
        title.localized = description.localized = true;
        title.key = names.at(i);
        description.key = descriptions.at(i);
        for (QuorvLabel* label : {&title, &description}) {
            // Enabled again, so that it reads its key at once, also on a page that stands still.
            label->SetEnabled(false);
            label->SetEnabled(true);
        }
        entry.price->text = "<sprite name=\"IL_Gem\"> " + FormatAmount(prices[i]);
        entry.image->sprite = productImages.at(i);
        entry.pricecoins = prices[i];
        // Needs `pricecoins`, which it compares with the player's coins. `item` is still the
        // template's at this point, so the life rules are applied to this entry's key in the next
        // call.
        entry.UpdateButtons();
        UpdateLifeButtons(*entry.button, purchaseName.at(i));
        if (!purchaseName.empty()) entry.item = purchaseName.at(i);
        // Without quantities the entry keeps the template's own.
        if (!quantity.empty()) entry.quantity = quantity.at(i);
    }
}

void SoftPurchasesManager::UpdateLifeButtons(Button& button, std::string_view key) {
    // Never enables a button, so `FillItems` calls it after the entry's `UpdateButtons`, which
    // sets the flag outright.
    if (!soft_goods::PassesLifeRules(key)) button.interactable = false;
}

std::vector<std::string> SoftPurchasesManager::RequriedLocalizationKeys() const {
    // Names come first, then descriptions, with repeats kept: three of each yield six keys.
    std::vector<std::string> keys = names;
    keys.insert(keys.end(), descriptions.begin(), descriptions.end());
    return keys;
}

}  // namespace lark
