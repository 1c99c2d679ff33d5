/*
 * Handles a tap on the Christmas gift in the house. A locked gift shows the notice for locked
 * rooms; an open one closes a running design choice and passes the tap to the gift system. OnStart
 * looks up the helpers once, and OnTap tests each before use, so a scene may lack them.
 */
#include "economy/rewards/season/christmas_gift_object.h"

#include "app/scenes/game_manager.h"
#include "core/locator.h"
#include "economy/rewards/season/christmas_gift_system.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "engine/ui/pointer.h"
#include "house/rooms/floating_notice.h"
#include "house/rooms/header/ui_manager.h"
#include "house/rooms/items/item_pop_up.h"

namespace lark {

void ChristmasGIftObject::Describe(Description<ChristmasGIftObject>& type) {
    type.Field("enableClick", &ChristmasGIftObject::enableClick);
}

void ChristmasGIftObject::OnStart() {
    lockedRoomText = Locator::Get<ComingSoon>();
    uIManager = Locator::Get<UIManager>();
    _cgs = Scenes::Find<Corvale::GiftGiver::ChristmasGiftSystem>();
}

void ChristmasGIftObject::OnTap() {
    if (!enableClick) {
        if (lockedRoomText) lockedRoomText->CastRay();
        return;
    }
    // A tap on a button or page lying over the gift must not open it as well.
    if (Pointer::IsOverInterface()) return;

    GameManager::onSelection = true;
    // The design choice is cancelled before the gift is given, so the two do not overlap.
    if (uIManager && uIManager->IsChoosingDesign()) uIManager->itemSelectPopUp->Cancel(true);
    if (_cgs) _cgs->GiveGift();
}

}  // namespace lark
