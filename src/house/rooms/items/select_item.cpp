#include "house/rooms/items/select_item.h"

#include "engine/scene/description.h"
#include "engine/ui/image.h"
#include "house/rooms/items/item_pop_up.h"

namespace lark {

void SelectItem::Describe(Description<SelectItem>& type) {
    type.Field("index", &SelectItem::index)
        .Field("backgroundImage", &SelectItem::backgroundImage)
        .Field("elementImage", &SelectItem::elementImage)
        .Field("popUp", &SelectItem::popUp)
        .Action("OnPointerClick", &SelectItem::OnPointerClick);
}

void SelectItem::OnPointerClick() {
    // A popup that is sliding away still has its item, but a preview begun now would stay on show for good, over a
    // design that is stored as another.
    if (popUp && popUp->currentSelectedObject && popUp->previewActive) popUp->PreviewImage(index, true);
}

}  // namespace lark
