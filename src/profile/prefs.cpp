/*
 * Reads and writes small flags in the settings store and derives from them whether a pop-up may be
 * shown. The level checks compare the current user's level with a stored threshold, so they need a
 * current user. The promo check combines today's date, the purchase flag of the pack for that part
 * of the week and the day last marked as viewed. Asking marks nothing: the daily limit takes
 * effect only through a call to WeekendPromoViewed.
 */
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

// The pack "promo1" is kept under "promo1purchasedKey".
std::string PurchasedKey(std::string_view storeId) {
    return fmt::format("{}purchasedKey", storeId);
}

// Leaves out the hour, so every moment of one day gives the same text to compare.
std::string MonthAndDay(DateTime day) {
    return day.ToString("MMMM dd");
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
        // Numbers start at 1 and the result at 0: the key "sofa" with length 2 reads "sofa1" into
        // the first place and "sofa2" into the second. A stored value other than 1 counts as not
        // bought.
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
    // ISO numbers run from Monday 1 to Sunday 7, so 5, 6 and 7 pass; with an encoding that has
    // Sunday as 0, Sunday would drop out.
    return day.DayOfWeek().iso_encoding() >= std::chrono::Friday.iso_encoding();
}

bool CanShowWelcomePack(DateTime day) {
    return day.DayOfYear() % 2 == 0;
}

bool CanShowPromoPopUp() {
    const DateTime today = DateTime::Today();
    Log::Info("<color=orange><b>day of the year{0}</b></color>", today.DayOfYear());

    const std::string weekday = today.ToString("dddd");
    const bool weekend = IsWeekendDay(today);
    const int weekdayPack = GetPurchasePromoPack(kWeekdayPack);
    // The viewed day is not consulted here, so this holds even after WeekendPromoViewed was called
    // today.
    if (!weekend && weekdayPack == 0 && CanShowWelcomePack(today)) {
        Log::Info(
            "<color=orange><b>It's not weekend day {0} and promo1 purchased{1} dayOfYear % 2 == 0 {2}</b></color>",
            weekday, weekdayPack, "True");
        return true;
    }
    if (!weekend && weekdayPack != 0) {
        Log::Info("<color=orange><b>It's not weekend day {0} and promo1 purchased{1}</b></color>", weekday,
                  weekdayPack);
        return false;
    }
    if (const int weekendPack = GetPurchasePromoPack(kWeekendPack); weekend && weekendPack != 0) {
        Log::Info("<color=orange><b>It's not weekend day {0} and promo2 purchased{1}</b></color>", weekday,
                  weekendPack);
        return false;
    }

    // Reached at a weekend without promo2, or on an odd weekday without promo1.
    const std::string viewed = Store::Get().GetString(kPromoViewedKey);
    // The text goes in as an argument, so braces in the stored day are not taken for placeholders.
    Log::Info("{}", "<color=orange><b>CanShowWeekendPromo - today:" + MonthAndDay(today) + " lastdayviewed:" + viewed +
                        "</b></color>");
    return viewed != MonthAndDay(today);
}

void WeekendPromoViewed() {
    Store::Get().SetString(kPromoViewedKey, MonthAndDay(DateTime::Today()));
}

}  // namespace Prefs
}  // namespace lark
