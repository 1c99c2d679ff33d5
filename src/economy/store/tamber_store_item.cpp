/*
 * Fills a store card from its entry, keeps its price and button up to date and starts the kind of
 * purchase the entry calls for. Show copies the entry into the card; after that, enabling the card
 * or the shared ItemCounter::refresh event reads everything again. Purchases for real money go
 * through the scene's TamberStore, which also holds the app store's prices, while coins and videos
 * go straight to ItemPack. Section headers follow the same event.
 */
#include "economy/store/tamber_store_item.h"

#include "app/labels/item_counter.h"
#include "core/analytics_ports.h"
#include "economy/store/item_pack.h"
#include "economy/store/tamber_store.h"
#include "engine/scene/description.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/log.h"
#include "profile/current_user.h"

namespace lark {

using PurchaseType = StoreItem::PurchaseType;

void TamberStoreItem::Describe(Description<TamberStoreItem>& type) {
    type.Field("price", &TamberStoreItem::price)
        .Field("purchaseButton", &TamberStoreItem::purchaseButton)
        .Field("icon", &TamberStoreItem::icon)
        .Field("title", &TamberStoreItem::title)
        .Field("coinIcon", &TamberStoreItem::coinIcon)
        .Field("item", &TamberStoreItem::item);
}

void TamberStoreItem::OnCreate() {
    purchaseButton->onClick.Add(*this, &TamberStoreItem::Purchase);
    ItemCounter::refresh.Add(*this, &TamberStoreItem::Refresh);
    if (Object* reporter = analytics::reporter()) analyticsManager = *reporter;
}

void TamberStoreItem::Show(const StoreItem& shown) {
    item = shown;
    Refresh();
}

void TamberStoreItem::Refresh() {
    // The title is assigned afresh before the description is appended, so repeated refreshes do
    // not pile up descriptions.
    title->text = item.ShownName();
    if (const std::string description = item.ShownDescription(); !description.empty()) {
        title->text += fmt::format("\n<size=60%>{0}</size>", description);
    }
    purchaseButton->interactable = IsAvailable();
    // The icon may be absent from a card, while title, price and button are used without a test
    // and must be set.
    if (icon) icon->sprite = item.icon;
    ShowPrice();
}

// Even an entry marked as always available must be affordable if it costs coins. The exact sum is
// enough: a cost of 100 needs 100 coins, and 99 leave the button disabled.
bool TamberStoreItem::IsAvailable() const {
    if (!item.alwaysAvaliable && !item.avaliableWhen.GetResult()) return false;
    return item.purchaseType != PurchaseType::SoftCurrency || CurrentUser::main()[ItemID::coin] >= item.cost;
}

void TamberStoreItem::ShowPrice() {
    if (item.purchaseType == PurchaseType::SoftCurrency) {
        price->text = fmt::format("{0}<sprite name=\"{1}\">", item.cost, coinIcon);
    } else if (item.purchaseType == PurchaseType::RewardedVideo) {
        price->text = Phrase("store/watch");
    } else if (TamberStore::main && TamberStore::main->marketItemPrices.contains(item.iap)) {
        price->text = TamberStore::main->marketItemPrices.at(item.iap);
    }
}

void TamberStoreItem::Purchase() {
    switch (item.purchaseType) {
        case PurchaseType::IAP:
            if (analyticsManager) analytics::PurchaseItemClicked(item.id);
            Log::Info("item:{0} count:{1}", EnumName(item.type), item.pack.size());
            // The goods are handed over now but given only once the payment comes through; the
            // other two cases do not pass through TamberStore.
            return TamberStore::main->PurchaseIAP(item.iap, item.pack, item.onPurchase);
        case PurchaseType::RewardedVideo: return ItemPack::PurchaseForVideo(item.pack, item.onPurchase, item.id);
        case PurchaseType::SoftCurrency:
            analytics::Event("Purchase", {"PurchaseID:" + item.id, fmt::format("Price:{}", item.cost)});
            ItemPack::Purchase(item.pack, item.onPurchase, item.cost);
    }
}

void TamberStoreGroup::Describe(Description<TamberStoreGroup>& type) {
    type.Field("title", &TamberStoreGroup::title)
        .Field("description", &TamberStoreGroup::description)
        .Field("group", &TamberStoreGroup::group);
}

void TamberStoreGroup::OnCreate() {
    ItemCounter::refresh.Add(*this, &TamberStoreGroup::Refresh);
}

void TamberStoreGroup::Refresh() {
    title->text = group.ShownName();
    description->text = group.ShownDescription();
}

}  // namespace lark
