/*
 * Writes the profile's coins and stars into labels: coins at each enabling and each counter
 * refresh, stars once at the start.
 */
#include "economy/store/balance_labels.h"

#include "app/labels/item_counter.h"
#include "engine/scene/description.h"
#include "engine/ui/text.h"
#include "profile/current_user.h"

namespace lark {

void CoinsBalance::Describe(Description<CoinsBalance>& type) {
    type.Field("coinsText", &CoinsBalance::coinsText);
}

void CoinsBalance::OnCreate() {
    // A refresh can reuse `OnEnable` because that does nothing but rewrite the text.
    ItemCounter::refresh.Add(*this, &CoinsBalance::OnEnable);
}

void CoinsBalance::OnEnable() {
    coinsText->text = std::to_string(CurrentUser::main()[ItemID::coin]);
}

void CurrencyBalance::OnStart() {
    Require<Text>().text = std::to_string(CurrentUser::main().stars);
}

}  // namespace lark
