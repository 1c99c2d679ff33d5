/*
 * Creates, copies and names the sections and entries of the store, and registers their fields.
 * Identity is a random `instanceID`, not the `id`: `New` and `Clone` draw a new one, while a plain
 * copy keeps it and so still compares equal. The `id` builds the phrase keys by which localized
 * texts are read.
 */
#include "economy/store/store_entries.h"

#include <limits>

#include "core/collections.h"
#include "core/localization_assistant.h"
#include "engine/scene/description.h"
#include "platform/random.h"

namespace lark {
namespace {

// A template over the final type, so that the returned description is that type's and `StoreItem`
// can chain its own fields behind the shared ones.
template <class T>
Description<T>& DescribeStuff(Description<T>& type) {
    return type.Field("id", &T::id)
        .Field("localized", &T::localized)
        .Field("Name", &T::Name)
        .Field("Descrition", &T::Descrition)
        .Field("instanceID", &T::instanceID);
}

/// Anywhere in the signed 32-bit range but its top, and from a stream that no game depends on.
int32_t NewInstanceID() {
    return CosmeticRandom().Range(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
}

}  // namespace

StoreStuff StoreStuff::Clone() const {
    StoreStuff copy = *this;
    // The phrase keys follow the id: a localized `gems` becomes `gems-clone` and then looks up
    // `item/gems-clone/name`.
    copy.id += "-clone";
    copy.instanceID = NewInstanceID();
    return copy;
}

StoreGroup StoreGroup::New() {
    StoreGroup group;
    group.instanceID = NewInstanceID();
    return group;
}

StoreItem StoreItem::New(const StoreGroup& group) {
    StoreItem item;
    item.instanceID = NewInstanceID();
    // The section is copied along with its `instanceID`, so it still compares equal to the one
    // passed in.
    item.group = group;
    return item;
}

StoreItem StoreItem::Clone() const {
    StoreItem copy = *this;
    // The copy above still carries the source's `instanceID`. Assigning just the shared part
    // replaces that and the id, and keeps the cost, the section and the other fields of the entry.
    static_cast<StoreStuff&>(copy) = StoreStuff::Clone();
    copy.pack = Utils::ToList(pack);
    return copy;
}

std::string StoreStuff::ShownName() const {
    return localized ? Phrase(NameKey()) : Name;
}

std::string StoreStuff::ShownDescription() const {
    return localized ? Phrase(DescriptionKey()) : Descrition;
}

void StoreStuff::ListKeys(std::vector<std::string>& keys) const {
    // Plain texts add nothing. For a localized `gems` this adds `item/gems/name` and then
    // `item/gems/description`.
    if (localized) keys.insert(keys.end(), {NameKey(), DescriptionKey()});
}

void StoreGroup::Describe(Description<StoreGroup>& type) {
    DescribeStuff(type);
}

void StoreItem::Describe(Description<StoreItem>& type) {
    DescribeStuff(type)
        .Field("icon", &StoreItem::icon)
        .Field("group", &StoreItem::group)
        .Field("purchaseType", &StoreItem::purchaseType)
        .Field("iap", &StoreItem::iap)
        .Field("cost", &StoreItem::cost)
        .Field("pack", &StoreItem::pack)
        .Field("onPurchase", &StoreItem::onPurchase)
        .Field("type", &StoreItem::type)
        .Field("alwaysAvaliable", &StoreItem::alwaysAvaliable)
        .Field("avaliableWhen", &StoreItem::avaliableWhen);
}

void Comparer::Value::Describe(Description<Value>& type) {
    type.Field("source", &Value::source)
        .Field("value", &Value::value)
        .Field("reference", &Value::reference)
        .Field("compareItemID", &Value::compareItemID);
}

void Comparer::Describe(Description<Comparer>& type) {
    type.Field("comparionOperator", &Comparer::comparionOperator)
        .Field("valueA", &Comparer::valueA)
        .Field("valueB", &Comparer::valueB);
}

void StoreProduct::Describe(Description<StoreProduct>& type) {
    type.Field("id", &StoreProduct::id).Field("sku", &StoreProduct::sku);
}

void FeaturedItemInfo::Describe(Description<FeaturedItemInfo>& type) {
    type.Field("item", &FeaturedItemInfo::item);
}

}  // namespace lark
