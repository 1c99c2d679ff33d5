#include "house/rooms/items/item_click.h"

#include "core/locator.h"
#include "engine/run_reset.h"
#include "engine/scene/description.h"
#include "engine/ui/pointer.h"
#include "house/rooms/floating_notice.h"
#include "house/rooms/header/ui_manager.h"
#include "house/rooms/items/item_handler.h"
#include "house/rooms/items/item_pop_up.h"

namespace lark {
namespace {

const RunReset kForgetPan{[] { ItemClick::isPanning = false; }};

}  // namespace

void ItemClick::Describe(Description<ItemClick>& type) {
    type.Field("enableClick", &ItemClick::enableClick);
}

bool ItemClick::IsPointerOverUIObject() {
    return Pointer::IsOverInterface();
}

void ItemClick::OnTap() {
    if (!enableClick) {
        if (auto* lockedRoomText = Locator::Get<ComingSoon>()) lockedRoomText->CastRay();
        return;
    }

    auto& thisItem = Require<ItemHandler>();
    auto* uIManager = Locator::Get<UIManager>();
    if (ConsumePan() || IsPointerOverUIObject() || !thisItem.unlocked || !uIManager) return;

    if (uIManager->IsChoosingDesign()) uIManager->itemSelectPopUp->Cancel(false);
    uIManager->ActivateItemSelectPopUp(thisItem, false);
}

}  // namespace lark
