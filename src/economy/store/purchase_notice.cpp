#include "economy/store/purchase_notice.h"

#include "app/labels/quorv_label.h"
#include "app/pages/c_panel.h"
#include "economy/store/pack_contents.h"
#include "economy/store/tamber_store.h"
#include "engine/scene/description.h"

namespace lark {

using Failure = TamberStore::Failure;

void PurchaseNotice::Describe(Description<PurchaseNotice>& type) {
    type.Field("receipt", &PurchaseNotice::receipt)
        .Field("goods", &PurchaseNotice::goods)
        .Field("elementTemplate", &PurchaseNotice::elementTemplate)
        .Field("failure", &PurchaseNotice::failure)
        .Field("reason", &PurchaseNotice::reason)
        .Action("Close", &PurchaseNotice::Close);
}

void PurchaseNotice::OnCreate() {
    TamberStore::main->onPurchased.Add(*this, &PurchaseNotice::ShowGoods);
    TamberStore::main->onPurchaseFailed.Add(*this, &PurchaseNotice::ShowFailure);
}

void PurchaseNotice::ShowGoods(std::span<const ItemPack> packs) {
    elementTemplate->List(packs, *goods);
    failure->SetVisible(false);
    receipt->SetVisible(true);
}

void PurchaseNotice::ShowFailure(Failure cause) {
    if (cause == Failure::UserCancelled) return;
    reason->SetKey(fmt::format("store/failed/{}", EnumName(cause)));
    failure->SetVisible(true);
}

void PurchaseNotice::Close() {
    receipt->SetVisible(false);
    failure->SetVisible(false);
}

}  // namespace lark
