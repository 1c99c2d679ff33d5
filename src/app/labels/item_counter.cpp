/*
 * Writes the profile's count of one item into a label, again at each shared refresh, and 0 while
 * there is no main profile.
 */
#include "app/labels/item_counter.h"

#include "engine/scene/description.h"
#include "engine/ui/text.h"
#include "profile/current_user.h"

namespace lark {

void ItemCounter::Describe(Description<ItemCounter>& type) {
    type.Field("itemID", &ItemCounter::itemID);
}

void ItemCounter::OnCreate() {
    if (auto* own = Get<Text>()) label = *own;
    refresh.Add(*this, &ItemCounter::Refresh);
}

void ItemCounter::Refresh() {
    if (label) label->text = std::to_string(CurrentUser::HasMain() ? CurrentUser::main()[itemID] : 0);
}

}  // namespace lark
