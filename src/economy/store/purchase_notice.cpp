/*
 * Turns the store's two events into pages and polls the platform for a payment under way.
 * `OnCreate` subscribes to the events; from then on a grant fills the list and opens the receipt,
 * and a failure sets the phrase and opens the failure page. The sign for a slow payment is driven
 * separately, from `OnFrame`.
 */
#include "economy/store/purchase_notice.h"

#include "app/labels/item_counter.h"
#include "app/labels/quorv_label.h"
#include "app/pages/c_panel.h"
#include "economy/store/pack_contents.h"
#include "economy/store/tamber_store.h"
#include "engine/scene/description.h"
#include "house/rooms/header/hud_element.h"

namespace lark {

using Failure = TamberStore::Failure;

void PurchaseNotice::Describe(Description<PurchaseNotice>& type) {
    type.Field("receipt", &PurchaseNotice::receipt)
        .Field("goods", &PurchaseNotice::goods)
        .Field("elementTemplate", &PurchaseNotice::elementTemplate)
        .Field("failure", &PurchaseNotice::failure)
        .Field("reason", &PurchaseNotice::reason)
        .Field("pending", &PurchaseNotice::pending)
        .Action("Close", &PurchaseNotice::Close);
}

void PurchaseNotice::OnCreate() {
    TamberStore::main->onPurchased.Add(*this, &PurchaseNotice::ShowGoods);
    TamberStore::main->onPurchaseFailed.Add(*this, &PurchaseNotice::ShowFailure);
}

void PurchaseNotice::OnFrame() {
    constexpr float kSlowSeconds = 0.4f;  // A quick payment would only flash the sign.
    const bool isPending = platform::Purchases::Get().IsPaymentPending();
    // Sums real time while a payment is pending and falls back to 0 on the first frame without
    // one. A payment of 0.2 s does not show the sign; one of 2 s shows it once the sum passes 0.4.
    pendingSeconds_ = isPending ? pendingSeconds_ + Time::Delta(Timebase::Real) : 0;
    HudElement::SetShown(pending, pendingSeconds_ > kSlowSeconds);
}

void PurchaseNotice::ShowGoods(std::span<const ItemPack> packs) {
    elementTemplate->List(packs, *goods);
    failure->SetVisible(false);
    receipt->SetVisible(true);
}

void PurchaseNotice::ShowFailure(Failure cause) {
    // A cancelled purchase ends here, so a page that is already open stays as it is.
    if (cause == Failure::UserCancelled) return;
    reason->localized = true;
    reason->key = fmt::format("store/failed/{}", EnumName(cause));
    ItemCounter::RefreshAll();  // shows the new phrase at once, even where the game is paused
    failure->SetVisible(true);
}

void PurchaseNotice::Close() {
    receipt->SetVisible(false);
    failure->SetVisible(false);
}

}  // namespace lark
