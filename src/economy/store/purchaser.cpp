/*
 * Starts the purchase of a pack in the way its record names, by video or by payment, and looks
 * records up by product id.
 */
#include "economy/store/purchaser.h"

#include "core/analytics_ports.h"
#include "economy/store/tamber_store.h"
#include "engine/scene/description.h"

namespace lark {

void NewItemScriptable::Describe(Description<NewItemScriptable>& type) {
    type.Field("PackName", &NewItemScriptable::PackName)
        .Field("Icon", &NewItemScriptable::Icon)
        .Field("analyticsManager", &NewItemScriptable::analyticsManager)
        .Field("purchaseType", &NewItemScriptable::purchaseType)
        .Field("iap", &NewItemScriptable::iap)
        .Field("pack", &NewItemScriptable::pack);
}

void NewItemScriptable::Purchase() const {
    if (purchaseType == PurchaseType::RewardedVideo) return ItemPack::PurchaseForVideo(pack, {}, std::nullopt);
    // The handle serves just as a switch: when it is set, the click is reported through a free
    // function, not through the object.
    if (analyticsManager) analytics::PurchaseItemClicked(iap);
    TamberStore::main->PurchaseIAP(iap, pack);
}

void Purchaser::Describe(Description<Purchaser>& type) {
    type.Field("ProductIds", &Purchaser::ProductIds);
}

void Purchaser::OnPlace() {
    // A second `Purchaser` does not replace the first while the handle is still set.
    if (!instance) instance = this;
}

// Ids are compared exactly. Among duplicates the first record wins, and an unknown id gives null.
const NewItemScriptable* Purchaser::Find(std::string_view iap) const {
    for (const NewItemScriptable& record : Alive(ProductIds)) {
        if (record.iap == iap) return &record;
    }
    return nullptr;
}

}  // namespace lark
