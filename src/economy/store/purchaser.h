#pragma once

#include <map>

#include "economy/store/item_pack.h"
#include "engine/render/sprite.h"

namespace lark {

/// One pack of coins or bundle, kept in a template.
class NewItemScriptable final : public Component {
public:
    enum class PurchaseType { IAP, RewardedVideo };

    static void Describe(Description<NewItemScriptable>& type);

    void Purchase() const;

    std::string PackName;  ///< Shown as it is written.
    Sprite Icon;
    /// The reporter of clicks, when the record names one.
    Handle<Object> analyticsManager;
    PurchaseType purchaseType = PurchaseType::IAP;
    std::string iap;
    /// The coins come first.
    std::vector<ItemPack> pack;
};

/// Holds the records of "pack1" to "pack6", and their prices.
class Purchaser final : public Component {
public:
    static void Describe(Description<Purchaser>& type);

    const NewItemScriptable* Find(std::string_view iap) const;

    void OnPlace() override;

    /// The first of a scene.
    static inline Handle<Purchaser> instance;

    std::vector<Handle<NewItemScriptable>> ProductIds;
    /// By product id. The store fills it.
    std::map<std::string, std::string> marketItemPrices;
};

}  // namespace lark
