/*
 * Holds the looks of one piece of furniture and puts one of them on its sprite renderer. Look 0 is
 * the worn one and the designs count from 1. A change is recorded first if it is to be saved, then
 * the effects are announced, and `OnImageChange` follows only if the sprite differs.
 */
#include "house/rooms/items/item_handler.h"

#include "app/labels/item_counter.h"
#include "core/locator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/description.h"
#include "house/rooms/room.h"
#include "house/tasks/task_manager.h"
#include "platform/log.h"

namespace lark {

void ItemHandler::Describe(Description<ItemHandler>& type) {
    type.Field("elementImage", &ItemHandler::elementImage)
        .Field("itemInformation", &ItemHandler::itemInformation)
        .Field("room", &ItemHandler::room)
        .Field("taskManager", &ItemHandler::taskManager)
        .Field("OnSaveStatus", &ItemHandler::OnSaveStatus);
}

void ItemHandler::OnPlace() {
    if (!elementImage) elementImage = Require<SpriteRenderer>();
    if (!room) room = object().GetInParents<Room>();
    SetElementImage(SpriteOf(0));
    // The language may change while the house is open: the name is read again with every label.
    ItemCounter::refresh.Add(*this, [](ItemHandler& self) { ReadName(self.itemInformation); });
}

void ItemHandler::UpdateImage(int design, bool save, bool playEffects) {
    // With four looks `DesignCount` is 3, so 0 to 3 pass, while -1 and 4 fall back to 0. With
    // `save`, that 0 is what gets recorded.
    if (design < 0 || design > DesignCount()) {
        Log::Warning("{} has no design {}", object().name, design);
        design = 0;
    }
    // Must precede the comparison of sprites: accepting a design that is already on show as a
    // preview changes no sprite, but still has to be recorded.
    if (save) Record(design);
    PlayEffects.Invoke(playEffects);

    if (ElementImage() == SpriteOf(design)) return;
    SetElementImage(SpriteOf(design));
    OnImageChange.Invoke(design, save);
}

// The sprite need not belong to the item's looks, so listeners are told design 0, not saved.
void ItemHandler::UpdateImage(Sprite sprite) {
    if (ElementImage() == sprite) return;
    SetElementImage(sprite);
    PlayEffects.Invoke(false);
    OnImageChange.Invoke(0, false);
}

void ItemHandler::OnStart() {
    if (!taskManager) taskManager = Locator::Get<TaskManager>();
}

Sprite ItemHandler::ElementImage() const {
    return elementImage->sprite;
}

void ItemHandler::SetElementImage(Sprite sprite) {
    elementImage->sprite = sprite;
}

void ItemHandler::Record(int design) {
    currentAppliedID = design;
    if (room) room->ElementChanged(object().name, true);
    // Listeners already see the new `currentAppliedID`, but `unlocked` is still as it was before
    // this save.
    OnSaveStatus.Invoke(design, object().name);
    unlocked = true;
}

Sprite ItemHandler::SpriteOf(int design) const {
    return itemInformation.items.at(design).sprite;
}

}  // namespace lark
