#pragma once

#include <string_view>
#include <vector>

#include "profile/date_time.h"

namespace lark {

/// An integer of the settings store, read at each call. Setting it does not flush.
struct StoredInt {
    int Get() const;
    void Set(int value) const;

    std::string_view key;
    int fallback = 0;
};

/// The stored flags that several screens share. Every key of the store is listed in docs/profile.md.
namespace Prefs {

inline constexpr StoredInt PremiumCurrency{"PremiumCurrencyPlayerPrefs"};
inline constexpr StoredInt IntroFinished{"IntroFinished"};
inline constexpr StoredInt IsHouseOneFinished{"HouseOneFinishedKey"};
inline constexpr StoredInt TutorialStatus{"tutorialStatus"};
inline constexpr StoredInt ChristmasPopUpShowed{"ChristmasGiftsPopUp"};
inline constexpr StoredInt SkipRateUs{"SkipRateUs"};
/// The levels from which the two pop-ups are offered.
inline constexpr StoredInt RateUsLevel{"RateUsLevel", 11};
inline constexpr StoredInt FacebookPopUpLevel{"FacebookPopUp", 12};

bool GetRateUs();
bool GetFacebookPopUp();
int GetSkipRateUs();

void SaveObjectStatus(std::string_view key, int value);
void SaveObjectPurchasePurchaseStatus(std::string_view key);
/// Whether each of "key1", "key2" and so on was bought.
std::vector<bool> GetObjectPurchaseStatus(int length, std::string_view key);

int GetPurchasePromoPack(std::string_view storeId);
void SetPurchasePromoPack(std::string_view storeId);

/// For offers, the weekend begins on Friday.
bool IsWeekendDay(DateTime day);
bool CanShowWelcomePack(DateTime day);
/// Never once today's pack is bought. Otherwise always on even weekdays, and once a day on the rest.
bool CanShowPromoPopUp();
void WeekendPromoViewed();

}  // namespace Prefs
}  // namespace lark
