/*
 * Turns a collected calendar day into items. It listens to the RewardCalendar on its own object,
 * looks the gift up by day number, grants it and then asks for an online save. The calendar has
 * already recorded the day when the click arrives here.
 */
#include "economy/rewards/calendar/calendar_example.h"

#include "app/pages/tutorial_offer.h"
#include "economy/rewards/calendar/reward_calendar.h"
#include "economy/rewards/grant.h"
#include "engine/scene/description.h"
#include "platform/log.h"
#include "profile/ports.h"

namespace lark {
namespace {

// Days 2 to 5 pay the cell's value: day 3 with a value of 2 gives 2 gloves.
std::vector<ItemAmount> GiftOf(int day, int value) {
    switch (day) {
        case 1: return {{ItemID::coin, 10}};
        case 2: return {{ItemID::magichand, value}};
        case 3: return {{ItemID::glove, value}};
        case 4: return {{ItemID::firework, value}};
        case 5: return {{ItemID::life, value}};
        case 6: return {{ItemID::coin, 100}};
        case 7: return {{ItemID::coin, 200}};
        default: return {};
    }
}

}  // namespace

void CalendarExample::Describe(Description<CalendarExample>& type) {
    type.Action("ShowCalendar", &CalendarExample::ShowCalendar)
        .Action("ResetCalendar", &CalendarExample::ResetCalendar);
}

void CalendarExample::OnStart() {
    Require<RewardCalendar>().onClick.Add(*this, &CalendarExample::CalendarButtonClicked);
}

void CalendarExample::CalendarButtonClicked(int dayNumber, int rewardValue, Sprite /*picture*/) {
    Log::Info("Click {} {}", dayNumber, rewardValue);
    GiveReward(dayNumber, rewardValue);
}

void CalendarExample::GiveReward(int dayNumber, int rewardValue) {
    // The vector lives until the end of this statement, long enough for the span that Grant reads.
    // A day outside 1 to 7 yields an empty list, which adds no item. Grant saves the profile
    // before the online save below is asked for.
    Grant(GiftOf(dayNumber, rewardValue));
    profile_ports::saveOnlineFromHouse();
}

void CalendarExample::ShowCalendar() {
    Require<RewardCalendar>().Show();
    StartSequence(OfferTutorialSoon("ZZDailyReward"));
}

void CalendarExample::ResetCalendar() {
    Require<RewardCalendar>().Reset();
}

}  // namespace lark
