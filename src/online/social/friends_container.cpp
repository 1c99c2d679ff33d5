/*
 * Writes the number of direct children of `Container` into `text`, so three rows give "Friends 3"
 * and none gives "Friends 0".
 */
#include "online/social/friends_container.h"

#include "core/utils.h"
#include "engine/scene/description.h"
#include "engine/ui/text.h"

namespace lark {

void FriendsContainer::Describe(Description<FriendsContainer>& type) {
    type.Field("text", &FriendsContainer::text).Field("Container", &FriendsContainer::Container);
}

void FriendsContainer::Show() {
    text->text = fmt::format("Friends {}", Container->children().size());
}

}  // namespace lark
