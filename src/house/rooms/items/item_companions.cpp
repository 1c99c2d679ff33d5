/*
 * Small listeners that hook themselves to the events of the `ItemHandler` on the same object. A
 * saved design goes to the preferences, and a changed look goes on to follower items and to the
 * collider's outline. The record of designs already had is the exception: it subscribes to nothing
 * and is read once at the start.
 */
#include "house/rooms/items/item_companions.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/description.h"
#include "house/rooms/items/item_handler.h"
#include "platform/log.h"
#include "profile/prefs.h"

namespace lark {

void SaveItemStatus::OnCreate() {
    Require<ItemHandler>().OnSaveStatus.Add(*this, &SaveItemStatus::SaveItem);
}

void SaveItemStatus::SaveItem(int design, std::string_view objectName) {
    // Two records are kept: the current design under the object's name, and the purchase under
    // name and number joined, so "Sofa" with design 2 gives "Sofa2".
    Prefs::SaveObjectStatus(objectName, design);
    Prefs::SaveObjectPurchasePurchaseStatus(fmt::format("{}{}", objectName, design));
}

void BoughtVariants::OnStart() {
    variantsBought = GetBoughtStatus(Require<ItemHandler>().DesignCount());
}

std::vector<bool> BoughtVariants::GetBoughtStatus(int length) const {
    return Prefs::GetObjectPurchaseStatus(length, object().name);
}

void BoughtVariants::UpdateBoughtStatus(int index, bool value) {
    // The list is empty before `OnStart` or for an item without designs, and `at` would throw on
    // it.
    if (variantsBought.empty()) return Log::Warning("Bought array was empty for: {}", object().name);
    SetVariantStatus(index, value);
}

void ChangeMultipleImages::Describe(Description<ChangeMultipleImages>& type) {
    type.Field("additionalElementImages", &ChangeMultipleImages::additionalElementImages);
}

void ChangeMultipleImages::OnCreate() {
    auto& leader = Require<ItemHandler>();
    leader.OnImageChange.Add(*this, &ChangeMultipleImages::UpdateMultipleImages);
}

void ChangeMultipleImages::UpdateMultipleImages(int design, bool saved) {
    // `saved` serves as both `save` and `playEffects`, so followers change silently during a
    // preview and record nothing.
    for (ItemHandler& follower : Alive(additionalElementImages)) follower.UpdateImage(design, saved, saved);
}

void UpdateCollider::OnCreate() {
    Require<ItemHandler>().OnImageChange.Add(*this,
                                             [](UpdateCollider& self, int, bool) { self.UpdatePolygonCollider(); });
    // The event reports only later changes, so the first outline is taken here. It needs
    // `elementImage` to be set already.
    UpdatePolygonCollider();
}

void UpdateCollider::UpdatePolygonCollider() {
    Require<OutlineCollider>().points = Require<ItemHandler>().elementImage->LocalOutline();
}

}  // namespace lark
