/*
 * Registers the scene's products with the platform's purchase service, builds the cards of the
 * store and turns paid transactions into goods. A purchase begins in PurchaseIAP, which remembers
 * the product, its goods and a follow-up action in three fields. The service answers later through
 * the listener: ProcessPurchase marks the transaction as granted, and Complete gives out the
 * goods. When no purchase is remembered, the goods are looked up by product id instead. Buying is
 * refused until OnInitialized has set the static service pointers.
 */
#include "economy/store/tamber_store.h"

#include "app/labels/item_counter.h"
#include "core/analytics_ports.h"
#include "economy/store/purchaser.h"
#include "economy/store/tamber_store_item.h"
#include "engine/scene/description.h"
#include "engine/text/rich_text.h"
#include "platform/log.h"
#include "platform/store.h"
#include "profile/current_user.h"
#include "profile/prefs.h"

namespace lark {
namespace {

using platform::Purchases;

bool IsPromotion(std::string_view id) {
    return id == "promo1" || id == "promo2";
}

// A result that is not null also proves that Purchaser::instance exists, which OnInitialized
// relies on when it copies a price there.
const NewItemScriptable* PackRecordOf(std::string_view id) {
    return Purchaser::instance ? Purchaser::instance->Find(id) : nullptr;
}

/// n for "pack1" to "pack6", else 0.
size_t PackRecordNumber(std::string_view id) {
    constexpr std::string_view kPack = "pack";
    // The exact length keeps "pack10" from being read as number 1 or 0; "pack7" passes here and is
    // turned down by the digit's range.
    if (id.size() != kPack.size() + 1 || !id.starts_with(kPack)) return 0;
    const char digit = id.back();
    return digit >= '1' && digit <= '6' ? size_t(digit - '0') : 0;
}

}  // namespace

void TamberStore::Describe(Description<TamberStore>& type) {
    type.Field("items", &TamberStore::items)
        .Field("groups", &TamberStore::groups)
        .Field("iaps", &TamberStore::iaps)
        .Field("offers", &TamberStore::offers)
        .Field("container", &TamberStore::container)
        .Field("cardTemplate", &TamberStore::cardTemplate)
        .Field("headerTemplate", &TamberStore::headerTemplate)
        .Field("isoPrices", &TamberStore::isoPrices);
}

void TamberStore::OnCreate() {
    // Cards write the name in their coinIcon, "Gem" by default, into the price text, and this ties
    // that name to a picture.
    SetInlineSprite("Gem", "ui/coin");
    SetInlineSprite("IL_Gem", "ui/coin");
    InitializePurchasing();
    Log::Info("filling store");
    // A store without a container still registers its products and grants purchases, but shows no
    // cards.
    if (container) FillStore();
}

void TamberStore::InitializePurchasing() {
    // The pointer is static and outlives a scene, so it is cleared to make IsInitialized false
    // until this store has had its own answer.
    store_controller = nullptr;
    std::vector<Purchases::Definition> products;
    for (const auto& [id, sku] : iaps) {
        products.push_back({id, {{"AppleAppStore", sku}, {"GooglePlay", sku}, {"AmazonApps", sku}}});
    }

    // The callbacks hold a handle and test it before use, because the service may answer after
    // this store is gone.
    const Handle<TamberStore> self = this;
    Purchases::Listener listener;
    listener.initialized = [self] {
        if (self) self->OnInitialized();
    };
    listener.initializeFailed = [](std::string_view reason) { Log::Error("The store is not initialized: {}", reason); };
    // Between scenes nothing is acknowledged, so the next scene's store is given it.
    listener.completed = [self](const Purchases::Purchase& purchase) {
        return self && self->ProcessPurchase(purchase);
    };
    listener.failed = [self](std::string_view, Failure reason) {
        if (self) self->OnPurchaseFailed(reason);
    };
    Purchases::Get().Initialize(std::move(products), std::move(listener));
}

void TamberStore::OnInitialized() {
    Log::Info("The store is initialized");
    store_controller = &Purchases::Get();
    store_extension_provider = &Purchases::Get();
    for (const IAP& iap : iaps) {
        const Purchases::Product* product = Purchases::Get().Find(iap.id);
        // A product that the service does not know gets no entry in marketItemPrices, so its card
        // keeps the price text it had.
        if (!product) continue;
        const std::string price =
            isoPrices ? product->amount + " " + product->isoCurrencyCode : product->localizedPrice;
        marketItemPrices[iap.id] = price;
        if (PackRecordOf(iap.id)) Purchaser::instance->marketItemPrices[iap.id] = price;
    }
    // Cards are made in OnCreate and may be older than the prices; this has them read
    // marketItemPrices again.
    ItemCounter::RefreshAll();
}

void TamberStore::FillStore() {
    Log::Info("Store 1");
    // Cards follow their header in the order of `items`. A group without items gets no header, and
    // an item whose group is not listed gets no card.
    for (const Group& group : groups) {
        if (std::ranges::count(items, group, &Item::group) == 0) continue;
        TamberStoreGroup& header = Instantiate(*headerTemplate, container.get());
        header.object().name = "Group " + group.id;
        header.group = group;
        // The group is assigned only after the header has been made, so its texts must be filled
        // from it now.
        header.Refresh();

        for (const Item& item : items) {
            if (!(item.group == group)) continue;
            TamberStoreItem& card = Instantiate(*cardTemplate, container.get());
            card.object().name = "Item " + item.id;
            card.Show(item);
        }
    }
}

// Null for an unknown id. The pointer leads into `iaps` and is good only until that vector
// changes.
const TamberStore::IAP* TamberStore::GetIAPByID(std::string_view id) const {
    const auto found = std::ranges::find(iaps, id, &IAP::id);
    return found == iaps.end() ? nullptr : &*found;
}

// An unknown id changes nothing. A known one replaces whatever purchase was remembered before, and
// the fields are filled before BuyProductID because the service's answer is granted from them.
void TamberStore::PurchaseIAP(const std::string& id, std::vector<ItemPack> packs, SceneEvent<> action) {
    const IAP* iap = GetIAPByID(id);
    if (!iap) return;
    IAPid = id;
    IAPpacks = std::move(packs);
    IAPaction = std::move(action);
    std::string written;
    for (const auto [item, count] : IAPpacks) written += fmt::format(" {} {}", EnumName(item), count);
    Log::Info("ITEM{}", written);
    BuyProductID(iap->id);
}

void TamberStore::RESETIAPREWARDS() {
    IAPid.clear();
    IAPpacks.clear();
    IAPaction = {};
}

void TamberStore::BuyProductID(const std::string& id) {
    // This must be asked first, since the next branch goes through store_controller, which may be
    // null.
    if (!IsInitialized()) {
        Log::Info("BuyProductID FAIL. Not initialized.");
    } else if (!store_controller->Find(id)) {
        Log::Info("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    } else {
        Log::Info("Purchasing product asychronously:'{}'", id);
        try {
            store_controller->InitiatePurchase(id);
        } catch (const std::exception& failure) {
            Log::Error("BuyProductID: FAIL. Exception during purchase. {}", failure.what());
        }
    }
}

// Grants a transaction unless its key is already stored: transaction "T1" is kept as
// "Store.Granted.T1". A repeated one skips the goods but still gets an answer, so that it can be
// acknowledged.
bool TamberStore::ProcessPurchase(const Purchases::Purchase& purchase) {
    platform::Store& stored = platform::Store::Get();
    const std::string grantedKey = std::string(kGrantedKey) + purchase.transaction;
    if (!stored.HasKey(grantedKey)) {
        // One paid in an earlier run comes again at start, with nothing remembered: its product tells what it gives.
        if (IAPid.empty()) RememberGoodsOf(purchase.productId);
        // It goes to the disk in the same transaction as the goods.
        stored.SetInt(grantedKey, 1);
        Complete();
    }
    // If the write fails the purchase is not acknowledged. Should it be delivered again in this
    // run, the key set above prevents a second grant and only the flush is repeated.
    return stored.Flush();
}

// Fills the three fields as PurchaseIAP would have done. The first match wins, with the items
// searched before the offers.
void TamberStore::RememberGoodsOf(const std::string& id) {
    const auto remember = [&](const Item& item) {
        // An `iap` id counts only on an entry that is sold for money; on one sold for coins or a
        // video it is ignored.
        if (item.purchaseType != Item::PurchaseType::IAP || item.iap != id) return false;
        IAPid = id;
        IAPpacks = item.pack;
        IAPaction = item.onPurchase;
        return true;
    };
    // For "pack1" to "pack6" the id is enough, because Complete takes their goods from the
    // Purchaser's records.
    if (PackRecordNumber(id) > 0) {
        IAPid = id;
        return;
    }
    for (const Item& item : items) {
        if (remember(item)) return;
    }
    for (const FeaturedItemInfo& offer : Alive(offers)) {
        if (remember(offer.item)) return;
    }
}

void TamberStore::Complete() {
    if (IsPromotion(IAPid)) Prefs::SetPurchasePromoPack(IAPid);
    if (const size_t n = PackRecordNumber(IAPid); n > 0) {
        Prefs::SetPurchasePromoPack(IAPid);
        std::vector<ItemPack> packs;
        // The number counts from 1 and the list from 0, so "pack3" reads ProductIds[2] and a
        // number equal to the size is still in range. The record itself may be null.
        if (Purchaser::instance && n <= Purchaser::instance->ProductIds.size()) {
            if (const auto& record = Purchaser::instance->ProductIds[n - 1]) packs = record->pack;
        }
        ItemPack::Purchase(packs, {});
        RESETIAPREWARDS();
        return;
    }
    analytics::ProductPurchased(IAPid);
    ItemPack::Purchase(IAPpacks, IAPaction);
    CurrentUser::main().Save();
    // With the fields empty, a later transaction that nobody asked for in this run is looked up by
    // its product and not given these goods.
    RESETIAPREWARDS();
}

void TamberStore::OnPurchaseFailed(Failure reason) {
    Log::Info("Purchase failed: {}", EnumName(reason));
}

std::vector<std::string> TamberStore::RequriedLocalizationKeys() const {
    std::vector<std::string> keys;
    for (const Item& item : items) item.ListKeys(keys);
    for (const Group& group : groups) group.ListKeys(keys);
    return keys;
}

}  // namespace lark
