/*
 * Lets the player try designs on the selected item and then accept or cancel. A preview changes
 * the item's look without saving it; accepting saves the design and completes the task, while
 * cancelling restores the applied look and may refund the task. `previewActive` marks the time
 * between set-up and decision. Closing goes through `UIManager`, which calls back to clear the
 * popup, so the selected item may be gone after `Close`.
 */
#include "house/rooms/items/item_pop_up.h"

#include "app/labels/quorv_label.h"
#include "core/analytics_ports.h"
#include "core/locator.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "house/rooms/header/ui_manager.h"
#include "house/rooms/items/item_handler.h"
#include "house/rooms/items/select_item.h"
#include "house/rooms/task_window.h"
#include "house/tasks/task_manager.h"
#include "profile/current_user.h"

namespace lark {
namespace {

constexpr int kFirstPreview = 2;

void Close() {
    if (auto* header = Locator::Get<UIManager>()) header->DeactivateItemSelectPopUp();
}

}  // namespace

void ItemPopUp::Describe(Description<ItemPopUp>& type) {
    type.Field("titleText", &ItemPopUp::titleText)
        .Field("pay", &ItemPopUp::pay)
        .Field("cancel", &ItemPopUp::cancel)
        .Field("elements", &ItemPopUp::elements)
        .Field("defaultBackground", &ItemPopUp::defaultBackground)
        .Field("activeBackground", &ItemPopUp::activeBackground)
        .Action("Accept", &ItemPopUp::Accept)
        .Action("Cancel", &ItemPopUp::Cancel);
}

void ItemPopUp::SetUpPopUp(ItemHandler& item) {
    MatchArrays(item.itemInformation);
    currentSelectedObject = item;
    ITaskWindow* tasks = item.taskManager ? item.taskManager.get() : Scenes::Find<ITaskWindow>();
    // The task window must know the task before `Accept` or `Cancel` asks it to complete or refund
    // the current one.
    if (tasks) tasks->currentTaskIndex = item.taskIndex;
    titleText->localized = false;
    titleText->text = item.itemInformation.itemName;
    // An item without a design opens on design 2; one with design 3 applied opens on 3.
    PreviewImage(item.currentAppliedID == 0 ? kFirstPreview : item.currentAppliedID, true);
}

void ItemPopUp::MatchArrays(const Item& item) {
    // Look 0 is not offered as a design. Four looks make three designs, so slots 1 to 3 get
    // thumbnails and a slot with index 4 is hidden.
    const int designs = static_cast<int>(item.items.size()) - 1;
    for (SelectItem& slot : Alive(elements)) {
        const bool isUsed = slot.index <= designs;
        slot.object().SetActive(isUsed);
        if (isUsed) slot.elementImage->sprite = item.items[slot.index].thumbnail;
    }
}

void ItemPopUp::PreviewImage(int index, bool effect) {
    previewActive = true;
    currentPreview = index;
    currentSelectedObject->UpdateImage(index, false, effect);
    PopUpelementSelect();
}

// Goes by position and not by the slot's own `index`: preview 2 marks the second element. The
// elements must therefore lie in the order of their indices, starting with 1.
void ItemPopUp::PopUpelementSelect() {
    for (size_t i = 0; i < elements.size(); ++i) {
        if (SelectItem* slot = elements[i].get())
            slot->backgroundImage->sprite =
                currentPreview == static_cast<int>(i + 1) ? activeBackground : defaultBackground;
    }
}

void ItemPopUp::ApplyImage(int index, bool effects) {
    currentSelectedObject->UpdateImage(index, true, effects);
}

void ItemPopUp::Accept() {
    // The buttons answer while the popup slides away: an Accept after a Cancel would complete the refunded task
    // with the item's former look, for nothing.
    if (!previewActive) return;
    ApplyImage(currentPreview, false);
    // Has to come before `Close`, which empties `currentSelectedObject` at once when the popup has
    // no animation.
    analytics::FurnitureApplied(currentSelectedObject->object().name, currentPreview);

    Close();
    if (auto* tasks = Scenes::Find<ITaskWindow>()) tasks->CompleteTask(currentPreview);
    previewActive = false;
    tryingToPurchase = false;
}

void ItemPopUp::Cancel(bool deactivatePopUp) {
    // After `ClearPopUp` no item is selected, so a late cancel does nothing and refunds nothing.
    if (!currentSelectedObject) return;
    // Puts back the applied look, or the worn one for id 0. It also sets `previewActive`, which is
    // why the flag is cleared further down.
    PreviewImage(currentSelectedObject->currentAppliedID, false);

    auto* tasks = Scenes::Find<ITaskWindow>();
    if (tasks) tasks->ShowPlayUI();
    if (deactivatePopUp) Close();

    previewActive = false;
    currentPreview = 0;
    const bool wasPurchase = std::exchange(tryingToPurchase, false);
    // A cancel that closes the popup always asks for the refund. One that leaves it open does so
    // only if a purchase was under way, so moving from one free change to another refunds nothing.
    if (tasks && (deactivatePopUp || wasPurchase)) tasks->RefundCurrentTask();
}

void ItemPopUp::ClearPopUp() {
    currentSelectedObject = nullptr;
    for (SelectItem& slot : Alive(elements)) slot.elementImage->sprite = {};
}

// Pays only if the stars suffice: 3 stars cover a cost of 3 and leave 0, while a cost of 4 returns
// false and takes nothing.
bool ItemPopUp::ValidatePurchase(int cost) {
    CurrentUser& user = CurrentUser::main();
    if (user.stars < cost) return false;
    user.stars -= cost;
    if (auto* header = Locator::Get<UIManager>()) header->UpdateStars();
    return true;
}

}  // namespace lark
