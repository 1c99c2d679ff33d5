/*
 * Handles one entry of the coin store from the tap to the saved purchase. A tap opens the prompt
 * with this entry, accepting there calls `ProcessPurchase`, and on success that reports back
 * through `Tell`. Whether the button can be pressed is worked out again on enabling, on
 * `ItemCounter::refresh` and after a purchase, from the coins and the life rules.
 */
#include "economy/store/soft_purchase_item.h"

#include "app/labels/item_counter.h"
#include "core/locator.h"
#include "economy/lives/lives_manager.h"
#include "economy/store/item_pack.h"
#include "economy/store/prompt_manager.h"
#include "economy/store/soft_goods.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/log.h"
#include "profile/current_user.h"
#include "profile/ports.h"

namespace lark {

void SoftPurchaseItem::Describe(Description<SoftPurchaseItem>& type) {
    type.Field("title", &SoftPurchaseItem::title)
        .Field("description", &SoftPurchaseItem::description)
        .Field("price", &SoftPurchaseItem::price)
        .Field("pricecoins", &SoftPurchaseItem::pricecoins)
        .Field("quantity", &SoftPurchaseItem::quantity)
        .Field("item", &SoftPurchaseItem::item)
        .Field("image", &SoftPurchaseItem::image)
        .Field("button", &SoftPurchaseItem::button)
        .Field("prompt", &SoftPurchaseItem::prompt);
}

void SoftPurchaseItem::OnCreate() {
    if (!prompt) prompt = Scenes::Find<PromptManager>();
    liveM = Locator::Get<LivesManager>();
    button->onClick.Add(*this, &SoftPurchaseItem::OnButtonShowNativeWindow);
    ItemCounter::refresh.Add(*this, &SoftPurchaseItem::UpdateButtons);
}

void SoftPurchaseItem::UpdateButtons() {
    // Assigns the flag outright, so it must come before the life rules, which can only clear it.
    // With a price of 50, exactly 50 coins are enough.
    button->interactable = CurrentUser::main()[ItemID::coin] >= pricecoins;
    UpdateLifeButtons();
}

void SoftPurchaseItem::UpdateLifeButtons() {
    if (liveM) Log::Info("livesm Max {0} current {1} item {2}", liveM->MaxLives(), liveM->Lives(), item);
    if (!soft_goods::PassesLifeRules(item)) button->interactable = false;
}

void SoftPurchaseItem::OnButtonShowNativeWindow() {
    // The prompt's object may be inactive, so it is activated before a panel is opened on it.
    prompt->object().SetActive(true);
    prompt->Ask(*this);
}

bool SoftPurchaseItem::ProcessPurchase(int price) {
    Log::Info("processing purchase");
    CurrentUser& user = CurrentUser::main();
    // Tested again at payment, since the coins may have changed after the button was enabled.
    // Neither early return pays or saves anything.
    if (user[ItemID::coin] < price) {
        Log::Info("Not enough coins");
        return false;
    }
    Log::Info("purchasing available, moving on");
    // Coins are never paid for nothing, such as a slot that the player already has.
    if (!soft_goods::WouldGiveAnything(item, quantity)) return false;

    // Paid before it is given: the lives store the profile as they store themselves, and so carry the payment along.
    user.Add(ItemID::coin, -price);
    soft_goods::Give(item, quantity);
    // `Give` can leave its changes unsaved, as it does for boosters; this stores them along with
    // the payment.
    user.Save();
    profile_ports::saveOnlineFromHouse();
    Log::Info("Purchase MADE SAVING prompt {0}", prompt->object().name);
    prompt->object().SetActive(true);
    prompt->Tell(*this);
    UpdateButtons();
    ItemCounter::RefreshAll();
    return true;
}

}  // namespace lark
