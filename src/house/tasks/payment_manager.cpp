#include "house/tasks/payment_manager.h"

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

void PaymentManager::OnDestroy() {
    CurrentUser& user = CurrentUser::main();
    user.stars += std::exchange(user.heldStars, 0);
}

bool PaymentManager::IsTaskAffordable(int price) const {
    return CurrentUser::main().stars >= price;
}

bool PaymentManager::Purchase(int price) {
    if (!IsTaskAffordable(price)) return false;
    CurrentUser& user = CurrentUser::main();
    user.stars -= price;
    user.heldStars += price;
    RefreshHeader();
    return true;
}

void PaymentManager::Refund(int price) {
    CurrentUser& user = CurrentUser::main();
    user.stars += price;
    user.heldStars = 0;
    RefreshHeader();
}

void PaymentManager::Settle() {
    CurrentUser::main().heldStars = 0;
}

bool PaymentManager::IsHoldingStars() const {
    return CurrentUser::main().heldStars != 0;
}

}  // namespace lark
