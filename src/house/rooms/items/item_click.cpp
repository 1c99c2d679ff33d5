/*
 * Turns a tap on a piece of furniture into the design popup for its `ItemHandler`. A disabled item
 * passes the tap to the locked-room notice instead. The popup itself belongs to `UIManager`, and
 * an open preview of another item is cancelled before the new one is set up.
 */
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
    type.Field("enableClick", &ItemClick::enableClick)
        .Field("lockedRoomText", &ItemClick::lockedRoomText)
        .Field("uIManager", &ItemClick::uIManager)
        .Field("thisItem", &ItemClick::thisItem);
}

void ItemClick::OnStart() {
    if (!lockedRoomText) lockedRoomText = Locator::Get<ComingSoon>();
    if (!uIManager) uIManager = Locator::Get<UIManager>();
    if (!thisItem) thisItem = Require<ItemHandler>();
}

bool ItemClick::IsPointerOverUIObject() {
    return Pointer::IsOverInterface();
}

void ItemClick::OnTap() {
    if (!enableClick) {
        if (lockedRoomText) lockedRoomText->CastRay();
        return;
    }

    // `ConsumePan` stands first so that it runs for each tap on an enabled item, whatever the
    // later tests say.
    if (ConsumePan() || IsPointerOverUIObject() || !thisItem->unlocked || !uIManager) return;

    // False keeps the popup open: only the former item's look is put back, as the next line fills
    // the popup anew.
    if (uIManager->IsChoosingDesign()) uIManager->itemSelectPopUp->Cancel(false);
    uIManager->ActivateItemSelectPopUp(*thisItem, false);
}

}  // namespace lark
