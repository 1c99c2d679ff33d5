/*
 * Moves a price from the current profile's stars to heldStars, from where a refund returns it or
 * settling clears it. With 5 stars, a purchase for 2 leaves 3 and holds 2.
 */
#include "house/tasks/payment_manager.h"

#include <algorithm>

#include "core/locator.h"
#include "house/rooms/header/ui_manager.h"
#include "profile/current_user.h"

namespace lark {
namespace {

void RefreshHeader() {
    if (auto* header = Locator::Get<UIManager>()) header->UpdateStars();
}

}  // namespace

void PaymentManager::OnCreate() {
    Locator::Add(*this);
}

bool PaymentManager::IsTaskAffordable(int price) const {
    return CurrentUser::main().stars >= price;
}

bool PaymentManager::Purchase(int price) {
    if (!IsTaskAffordable(price)) return false;
    CurrentUser& user = CurrentUser::main();
    user.stars -= price;
    user.heldStars += std::max(price, 0);
    RefreshHeader();
    return true;
}

void PaymentManager::Refund(int price) {
    CurrentUser& user = CurrentUser::main();
    user.stars += price;
    // The hold never drops below zero: a refund of 2 after settling still gives back 2 stars, but
    // has nothing held to release.
    user.heldStars -= std::clamp(price, 0, user.heldStars);
    RefreshHeader();
}

void PaymentManager::Settle() {
    CurrentUser::main().heldStars = 0;
}

bool PaymentManager::IsHoldingStars() const {
    return CurrentUser::main().heldStars != 0;
}

}  // namespace lark
