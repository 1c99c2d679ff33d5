#pragma once

#include "economy/store/item_pack.h"
#include "platform/purchases.h"

namespace lark {

class CPanel;
class FeatureElementReferences;
class QuorvLabel;

/// Shows the player what the store has just granted, why a purchase failed, or that a payment is slow.
class PurchaseNotice final : public Component {
public:
    static void Describe(Description<PurchaseNotice>& type);

    void Close();

    void OnCreate() override;
    void OnFrame() override;

    Handle<CPanel> receipt;
    Handle<Object> goods;
    Handle<FeatureElementReferences> elementTemplate;
    Handle<CPanel> failure;
    Handle<QuorvLabel> reason;
    Handle<Object> pending;

private:
    void ShowGoods(std::span<const ItemPack> packs);
    void ShowFailure(platform::Purchases::Failure cause);

    float pendingSeconds_ = 0;
};

}  // namespace lark
