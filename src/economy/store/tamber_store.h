#pragma once

#include <map>
#include <optional>

#include "core/localization_assistant.h"
#include "economy/store/store_entries.h"
#include "platform/purchases.h"

namespace lark {

class TamberStoreGroup;
class TamberStoreItem;

/// A scene's store: it knows the products and their prices, starts purchases, and grants each paid one exactly once.
class TamberStore final : public MainInstance<TamberStore>, public ILocalized {
public:
    using Stuff = StoreStuff;
    using Group = StoreGroup;
    using Item = StoreItem;
    using IAP = StoreProduct;
    using ItemPack = lark::ItemPack;
    using Failure = platform::Purchases::Failure;

    /// Followed by a transaction's id, in the settings store.
    static constexpr std::string_view kGrantedKey = "Store.Granted.";

    static void Describe(Description<TamberStore>& type);

    void PurchaseIAP(const std::string& id, std::vector<ItemPack> packs, SceneEvent<> action = {});
    const IAP* GetIAPByID(std::string_view id) const;
    /// Forgets the purchase in progress.
    void RESETIAPREWARDS();
    std::vector<std::string> RequriedLocalizationKeys() const override;
    /// Once the purchase service has answered.
    static bool IsInitialized() { return store_controller && store_extension_provider; }

    void OnCreate() override;

    /// The purchase service, which buys, and the one that tells the app stores' own details; here both are the same.
    static inline platform::Purchases* store_controller = nullptr;
    static inline platform::Purchases* store_extension_provider = nullptr;

    std::vector<Item> items;
    std::vector<Group> groups;
    std::vector<IAP> iaps;
    /// Sold on cards of their own. They are listed so that one paid for in an earlier run can be granted.
    std::vector<Handle<FeaturedItemInfo>> offers;
    /// Takes a header for each group and a card for each item.
    Handle<Object> container;
    Handle<TamberStoreItem> cardTemplate;
    Handle<TamberStoreGroup> headerTemplate;
    /// "4.99 EUR" in place of the app store's own wording.
    bool isoPrices = false;

    /// The purchase in progress: its product, what it gives, and what runs once it is given.
    std::string IAPid;
    std::vector<ItemPack> IAPpacks;
    SceneEvent<> IAPaction;

    /// By product id. Empty until the app store has answered.
    std::map<std::string, std::string> marketItemPrices;

private:
    void InitializePurchasing();
    void OnInitialized();
    void FillStore();
    void BuyProductID(const std::string& id);
    bool ProcessPurchase(const platform::Purchases::Purchase& purchase);
    void OnPurchaseFailed(Failure reason);
    void RememberGoodsOf(const std::string& id);
    void Complete();
};

}  // namespace lark
