#include "profile/prefs.h"

#include <fmt/format.h>

#include "platform/log.h"
#include "platform/store.h"
#include "profile/current_user.h"

namespace lark {

using platform::Store;

int StoredInt::Get() const {
    return Store::Get().GetInt(key, fallback);
}

void StoredInt::Set(int value) const {
    Store::Get().SetInt(key, value);
}

namespace Prefs {
namespace {

constexpr std::string_view kWeekdayPack = "promo1";
constexpr std::string_view kWeekendPack = "promo2";
constexpr std::string_view kPromoViewedKey = "weekendPromoViewKeyDay";

std::string PurchasedKey(std::string_view storeId) {
    return fmt::format("{}purchasedKey", storeId);
}

std::string MonthAndDay(DateTime day) {
    return day.ToString("MMMM dd");
}

void LogDecision(const std::string& decision) {
    Log::Info("<color=orange><b>{}</b></color>", decision);
}

}  // namespace

bool GetRateUs() {
    return CurrentUser::main().currentLevel >= RateUsLevel.Get();
}

bool GetFacebookPopUp() {
    return CurrentUser::main().currentLevel >= FacebookPopUpLevel.Get();
}

int GetSkipRateUs() {
    return SkipRateUs.Get();
}

void SaveObjectStatus(std::string_view key, int value) {
    Store::Get().SetInt(key, value);
}

void SaveObjectPurchasePurchaseStatus(std::string_view key) {
    SaveObjectStatus(key, 1);
}

std::vector<bool> GetObjectPurchaseStatus(int length, std::string_view key) {
    std::vector<bool> bought;
    for (int number = 1; number <= length; ++number) {
        bought.push_back(Store::Get().GetInt(fmt::format("{}{}", key, number)) == 1);
    }
    return bought;
}

int GetPurchasePromoPack(std::string_view storeId) {
    return Store::Get().GetInt(PurchasedKey(storeId));
}

void SetPurchasePromoPack(std::string_view storeId) {
    SaveObjectPurchasePurchaseStatus(PurchasedKey(storeId));
}

bool IsWeekendDay(DateTime day) {
    return day.DayOfWeek().iso_encoding() >= std::chrono::Friday.iso_encoding();
}

bool CanShowWelcomePack(DateTime day) {
    return day.DayOfYear() % 2 == 0;
}

bool CanShowPromoPopUp() {
    const DateTime today = DateTime::Today();
    LogDecision(fmt::format("day of the year{0}", today.DayOfYear()));

    const std::string_view pack = IsWeekendDay(today) ? kWeekendPack : kWeekdayPack;
    const int bought = GetPurchasePromoPack(pack);
    const std::string state =
        fmt::format("It's not weekend day {} and {} purchased{}", today.ToString("dddd"), pack, bought);
    if (bought != 0) {
        LogDecision(state);
        return false;
    }
    if (!IsWeekendDay(today) && CanShowWelcomePack(today)) {
        LogDecision(state + " dayOfYear % 2 == 0 True");
        return true;
    }

    const std::string viewed = Store::Get().GetString(kPromoViewedKey);
    LogDecision(fmt::format("CanShowWeekendPromo - today:{} lastdayviewed:{}", MonthAndDay(today), viewed));
    return viewed != MonthAndDay(today);
}

void WeekendPromoViewed() {
    Store::Get().SetString(kPromoViewedKey, MonthAndDay(DateTime::Today()));
}

}  // namespace Prefs
}  // namespace lark
