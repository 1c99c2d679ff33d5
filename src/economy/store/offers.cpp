/*
 * Shows the offers that depend on the day of the week: a card in the shop and a pop-up. Both
 * choose their pack once, on creation, by whether today is a weekend day, then list its contents
 * with icons and hand the item to a store card. `OnFrame` only rewrites the countdown, to an end
 * that was also fixed on creation. The icon table has to be made before any elements are listed,
 * as the list looks its pictures up there.
 */
#include "economy/store/offers.h"

#include <fmt/format.h>

#include "app/labels/item_counter.h"
#include "app/pages/ui_assistant.h"
#include "core/utils.h"
#include "economy/store/pack_contents.h"
#include "economy/store/tamber_store.h"
#include "economy/store/tamber_store_item.h"
#include "engine/scene/description.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "house/rooms/header/hud_element.h"
#include "profile/current_user.h"
#include "profile/prefs.h"

namespace lark {
namespace {

using namespace std::chrono;

bool IsWeekend() {
    return Prefs::IsWeekendDay(DateTime::Today());
}

}  // namespace

void ItemIDtoIcon::Describe(Description<ItemIDtoIcon>& type) {
    type.Field("itemId", &ItemIDtoIcon::itemId).Field("icon", &ItemIDtoIcon::icon);
}

void ItemIDIcons::Describe(Description<ItemIDIcons>& type) {
    type.Field("idToIcons", &ItemIDIcons::idToIcons);
}

void DailyOfferCard::Describe(Description<DailyOfferCard>& type) {
    type.Field("weekendPack", &DailyOfferCard::weekendPack)
        .Field("elementsContent", &DailyOfferCard::elementsContent)
        .Field("elementTemplate", &DailyOfferCard::elementTemplate)
        .Field("elementsIcons", &DailyOfferCard::elementsIcons)
        .Field("timerText", &DailyOfferCard::timerText);
}

void DailyOfferCard::MakeIconTable() {
    for (const auto& [itemId, icon] : elementsIcons->idToIcons) itemIdToSprite.emplace(itemId, icon);
}

void DailyOfferCard::ListElements(const FeaturedItemInfo& packInfo) const {
    for (const auto [item, count] : packInfo.item.pack) {
        const auto icon = itemIdToSprite.find(item);
        // An item without an icon is still listed, with an empty sprite.
        elementTemplate->Add(item, count, icon == itemIdToSprite.end() ? Sprite{} : icon->second, *elementsContent);
    }
}

void DailyOfferCard::ShowTimeTo(DateTime end) {
    // The size of the gap is taken, so no part of the text carries a minus sign. A gap of 93,784
    // seconds reads "1d 02:03:04".
    const auto left = abs(duration_cast<seconds>(end - DateTime::Now()));
    const hh_mm_ss rest(left % days(1));
    timerText->text.clear();
    fmt::format_to(std::back_inserter(timerText->text), "{}d {:02}:{:02}:{:02}", left / days(1), rest.hours().count(),
                   rest.minutes().count(), rest.seconds().count());
}

void FeaturePackDaySelector::Describe(Description<FeaturePackDaySelector>& type) {
    type.Base<DailyOfferCard>()
        .Field("itemToUpdate", &FeaturePackDaySelector::itemToUpdate)
        .Field("weekPack", &FeaturePackDaySelector::weekPack)
        .Field("specialOffer", &FeaturePackDaySelector::specialOffer)
        .Field("timerContainer", &FeaturePackDaySelector::timerContainer);
}

void FeaturePackDaySelector::OnCreate() {
    MakeIconTable();
    if (!itemToUpdate) itemToUpdate = Require<TamberStoreItem>();
    const DateTime today = DateTime::Today();
    // Sunday counts as 0 and Saturday as 6, so Sunday gives 8 % 7 = 1 day and Saturday 2. A Monday
    // gives 0, which is today itself.
    nextMonday = today + days((8 - today.DayOfWeek().c_encoding()) % 7);
    // Kept for `OnFrame`, so that the countdown runs only when its container was shown here.
    inPromoTime = IsWeekend();
    specialOffer->SetActive(!inPromoTime);
    timerContainer->SetActive(inPromoTime);

    const FeaturedItemInfo& pack = inPromoTime ? *weekendPack : *weekPack;
    // Clears what the container holds before the pack is listed; the other way round would remove
    // the new elements.
    Utils::DestroyChilds(*elementsContent);
    ListElements(pack);
    itemToUpdate->Show(pack.item);
}

void FeaturePackDaySelector::OnFrame() {
    if (inPromoTime) ShowTimeTo(nextMonday);
}

void WeekendPackPopUp::Describe(Description<WeekendPackPopUp>& type) {
    type.Base<DailyOfferCard>()
        .Field("welcomePack", &WeekendPackPopUp::welcomePack)
        .Field("storeItem", &WeekendPackPopUp::storeItem)
        .Field("mainImage", &WeekendPackPopUp::mainImage)
        .Field("welcomePackSprite", &WeekendPackPopUp::welcomePackSprite)
        .Field("weekendPackSprite", &WeekendPackPopUp::weekendPackSprite);
}

void WeekendPackPopUp::OnCreate() {
    MakeIconTable();
    // Set before `SetupPack`, which counts the days to the end from it.
    today = DateTime::Today();
    if (IsWeekend()) {
        SetupPack(*weekendPack, Monday);
        mainImage->sprite = weekendPackSprite;
    } else {
        SetupPack(*welcomePack, Friday);
        mainImage->sprite = welcomePackSprite;
    }
}

void WeekendPackPopUp::SetupPack(const FeaturedItemInfo& packInfo, weekday dayToCompare) {
    storeItem->Show(packInfo.item);
    // Subtracting weekdays in `chrono` goes round the week and gives 0 to 6 days, never a negative
    // number: Saturday to Monday is 2, Tuesday to Friday is 3.
    timeToExpire = today + (dayToCompare - today.DayOfWeek());
    ListElements(packInfo);
}

void WeekendPackPopUp::OnFrame() {
    ShowTimeTo(timeToExpire);
}

}  // namespace lark
