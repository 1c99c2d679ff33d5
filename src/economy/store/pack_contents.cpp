/*
 * Builds the rows of a pack list by copying a template object, whose image and text are filled in
 * on each copy.
 */
#include "economy/store/pack_contents.h"

#include "core/utils.h"
#include "economy/rewards/grant.h"
#include "engine/scene/description.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lark {

void FeatureElementReferences::Describe(Description<FeatureElementReferences>& type) {
    type.Field("icon", &FeatureElementReferences::icon).Field("text", &FeatureElementReferences::text);
}

// An empty `packs` leaves the container empty, and an item listed twice gets two rows. The
// template must stay outside `container`, whose children are destroyed before the first copy is
// made.
void FeatureElementReferences::List(std::span<const ItemPack> packs, Object& container) const {
    Utils::DestroyChilds(container);
    for (const auto [item, count] : packs) Add(item, count, IconOf(item), container);
}

void FeatureElementReferences::Add(ItemID item, int count, Sprite picture, Object& container) const {
    FeatureElementReferences& element = Instantiate(*this, &container);
    element.object().name = fmt::format("item {}", EnumName(item));
    element.object().transform().SetScale(1);
    element.icon->sprite = picture;
    element.text->text = fmt::format("x {}", count);
}

}  // namespace lark
