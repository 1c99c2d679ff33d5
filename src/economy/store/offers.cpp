#include "economy/store/offers.h"

#include <fmt/format.h>

#include "app/labels/item_counter.h"
#include "app/pages/ui_assistant.h"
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

void DailyOfferCard::Describe(Description<DailyOfferCard>& type) {
    type.Field("weekendPack", &DailyOfferCard::weekendPack)
        .Field("elementsContent", &DailyOfferCard::elementsContent)
        .Field("elementTemplate", &DailyOfferCard::elementTemplate)
        .Field("timerText", &DailyOfferCard::timerText);
}

void DailyOfferCard::SetupPack(TamberStoreItem& card, const FeaturedItemInfo& packInfo, weekday dayToCompare) {
    const DateTime today = DateTime::Today();
    timeToExpire = today + (dayToCompare - today.DayOfWeek());
    elementTemplate->List(packInfo.item.pack, *elementsContent);
    card.Show(packInfo.item);
    OnFrame();
}

void DailyOfferCard::OnFrame() {
    const seconds left = ceil<seconds>(std::max(timeToExpire - DateTime::Now(), TimeSpan::zero()));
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

void FeaturePackDaySelector::OnEnable() {
    if (!itemToUpdate) itemToUpdate = Require<TamberStoreItem>();
    const bool inPromoTime = IsWeekend();
    specialOffer->SetActive(!inPromoTime);
    timerContainer->SetActive(inPromoTime);
    SetupPack(*itemToUpdate, inPromoTime ? *weekendPack : *weekPack, Monday);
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
    TamberStore::main->onPurchased.Add(
        *this, [](WeekendPackPopUp& self, auto /*packs*/) { self.StartSequence(self.CloseIfBought()); });
}

void WeekendPackPopUp::OnEnable() {
    const bool isWeekend = IsWeekend();
    SetupPack(*storeItem, isWeekend ? *weekendPack : *welcomePack, isWeekend ? Monday : Friday);
    mainImage->sprite = isWeekend ? weekendPackSprite : welcomePackSprite;
}

Sequence WeekendPackPopUp::CloseIfBought() {
    if (Prefs::GetPurchasePromoPack(storeItem->item.iap) == 0) co_return;
    co_await CPanel::Settled();
    if (UIAssistant::main->IsCurrentPage(object().name)) UIAssistant::main->ShowPreviousPage();
}

void OfferReminder::Describe(Description<OfferReminder>& type) {
    type.Field("button", &OfferReminder::button).Field("fromLevel", &OfferReminder::fromLevel);
}

void OfferReminder::OnStart() {
    ItemCounter::refresh.Add(*this, &OfferReminder::Refresh);
}

void OfferReminder::OnFrame() {
    const DateTime today = DateTime::Today();
    if (std::exchange(today_, today) != today) Refresh();
}

void OfferReminder::Refresh() {
    const bool isBought = Prefs::GetPurchasePromoPack(IsWeekend() ? "promo2" : "promo1") != 0;
    HudElement::SetShown(button, !isBought && CurrentUser::main().currentLevel >= fromLevel);
}

}  // namespace lark
