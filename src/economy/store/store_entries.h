#pragma once

#include "economy/store/comparer.h"
#include "economy/store/item_pack.h"
#include "engine/render/sprite.h"

namespace lark {

/// What sections and entries of the store share. Two are the same when their `instanceID`s are.
struct StoreStuff {
    bool operator==(const StoreStuff& other) const { return instanceID == other.instanceID; }
    /// Its `id`, or "-" without one.
    std::string ToString() const { return id.empty() ? "-" : id; }
    /// A copy that is told apart from the original by its id and its `instanceID`.
    StoreStuff Clone() const;

    std::string NameKey() const { return "item/" + id + "/name"; }
    std::string DescriptionKey() const { return "item/" + id + "/description"; }
    std::string ShownName() const;
    std::string ShownDescription() const;
    /// Adds the keys of its phrases, if it has any.
    void ListKeys(std::vector<std::string>& keys) const;

    std::string id;
    /// Takes its texts from the phrases, not from the two below.
    bool localized = false;
    std::string Name;
    std::string Descrition;
    int32_t instanceID = 0;
};

struct StoreGroup : StoreStuff {
    static void Describe(Description<StoreGroup>& type);

    static StoreGroup New();
};

struct StoreItem : StoreStuff {
    enum class PurchaseType { IAP, RewardedVideo, SoftCurrency };

    static void Describe(Description<StoreItem>& type);

    static StoreItem New(const StoreGroup& group);
    StoreItem Clone() const;

    Sprite icon;
    /// A copy of its section, the same as the store's own by its `instanceID`. The default one is in no section.
    StoreGroup group;
    PurchaseType purchaseType = PurchaseType::SoftCurrency;
    std::string iap;
    int cost = 1;  ///< Coins.
    std::vector<ItemPack> pack;
    SceneEvent<> onPurchase;
    ItemID type = ItemID::coin;  ///< Only logged.
    bool alwaysAvaliable = true;
    Comparer avaliableWhen;
};

/// A product that is sold for money.
struct StoreProduct {
    static void Describe(Description<StoreProduct>& type);

    std::string id;
    std::string sku;  ///< Its id in the app stores.
};

/// An offer, kept in a template so that the store, the featured card and the pop-up agree on what it holds.
class FeaturedItemInfo final : public Component {
public:
    static void Describe(Description<FeaturedItemInfo>& type);

    StoreItem item;
};

}  // namespace lark
