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

void FeatureElementReferences::List(std::span<const ItemPack> packs, Object& container) const {
    Utils::DestroyChilds(container);
    for (const auto [item, count] : packs) {
        FeatureElementReferences& element = Instantiate(*this, &container);
        element.object().name = fmt::format("item {}", EnumName(item));
        element.icon->sprite = IconOf(item);
        element.text->text = fmt::format("x {}", count);
    }
}

}  // namespace lark
