#include "economy/store/soft_purchases_manager.h"

#include "app/labels/quorv_label.h"
#include "economy/store/soft_goods.h"
#include "economy/store/soft_purchase_item.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lark {

void SoftPurchasesManager::Row::Describe(Description<Row>& type) {
    type.Field("purchaseName", &Row::purchaseName)
        .Field("quantity", &Row::quantity)
        .Field("price", &Row::price)
        .Field("productImage", &Row::productImage);
}

void SoftPurchasesManager::Describe(Description<SoftPurchasesManager>& type) {
    type.Field("rows", &SoftPurchasesManager::rows)
        .Field("entryTemplate", &SoftPurchasesManager::entryTemplate)
        .Field("storeContainer", &SoftPurchasesManager::storeContainer);
}

void SoftPurchasesManager::FillItems() {
    for (const Row& row : rows) {
        SoftPurchaseItem& entry = Instantiate(*entryTemplate, storeContainer.get());
        entry.object().name = row.purchaseName;
        entry.title->Require<QuorvLabel>().SetKey(row.NameKey());
        entry.description->Require<QuorvLabel>().SetKey(row.DescriptionKey());
        entry.image->sprite = row.productImage;
        entry.item = row.purchaseName;
        entry.quantity = row.quantity;
        entry.pricecoins = row.price;
        entry.UpdateButtons();
        UpdateLifeButtons(*entry.button, row.purchaseName);
    }
}

void SoftPurchasesManager::UpdateLifeButtons(Button& button, std::string_view key) {
    if (!soft_goods::PassesLifeRules(key)) button.interactable = false;
}

std::vector<std::string> SoftPurchasesManager::RequriedLocalizationKeys() const {
    std::vector<std::string> keys;
    for (const Row& row : rows) keys.insert(keys.end(), {row.NameKey(), row.DescriptionKey()});
    return keys;
}

}  // namespace lark
