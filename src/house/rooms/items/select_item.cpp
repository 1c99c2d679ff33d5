#include "house/rooms/items/select_item.h"

#include "engine/scene/description.h"
#include "engine/ui/image.h"
#include "house/rooms/header/hud_element.h"
#include "house/rooms/items/item_pop_up.h"

namespace lark {

void SelectItem::Describe(Description<SelectItem>& type) {
    type.Field("index", &SelectItem::index)
        .Field("backgroundImage", &SelectItem::backgroundImage)
        .Field("elementImage", &SelectItem::elementImage)
        .Field("tick", &SelectItem::tick)
        .Field("popUp", &SelectItem::popUp)
        .Action("OnPointerClick", &SelectItem::OnPointerClick);
}

void SelectItem::Highlight(bool isChosen, Sprite background) {
    backgroundImage->sprite = background;
    HudElement::SetShown(tick, isChosen);
}

void SelectItem::OnPointerClick() {
    if (popUp && popUp->currentSelectedObject) popUp->PreviewImage(index, true);
}

}  // namespace lark
