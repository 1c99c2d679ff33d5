/*
 * Registers the reward components, among them the wheel, the calendar and the seasonal gifts, so
 * that scene files can name them.
 */
#include "economy/lives/lives_manager.h"
#include "economy/rewards/calendar/calendar_day.h"
#include "economy/rewards/calendar/calendar_example.h"
#include "economy/rewards/calendar/reward_calendar.h"
#include "economy/rewards/icon_flight.h"
#include "economy/rewards/instanciateanimation.h"
#include "economy/rewards/pig_in_a_poke_rewarder.h"
#include "economy/rewards/season/christmas_gift_object.h"
#include "economy/rewards/season/christmas_gift_system.h"
#include "economy/rewards/season/christmas_pop_up_firsttime.h"
#include "economy/rewards/timed/give_daily_item.h"
#include "economy/rewards/wheel/spin_the_wheel_enabler.h"
#include "economy/rewards/wheel/spin_wheel.h"
#include "economy/rewards/wheel/spin_wheel_dot.h"
#include "economy/rewards/wheel/spin_whell_item.h"
#include "economy/rewards/xp_manager.h"
#include "engine/scene/description.h"
#include "game/types/types.h"

namespace lark {

void RegisterRewardTypes() {
    // LivesManager is the type that lives_wiring.cpp looks up through Locator to answer the lives
    // ports. NewLivesManager is a separate type and is registered with the store types.
    RegisterTypes<IconFlight, Instanciateanimation, LivesManager, PigInAPokeRewarder, XPManager>();
    RegisterTypes<SpinWheelAssistant, SpinWheel, SpinWhellItem, SpinWheelDot, SpinTheWheelEnabler>();
    RegisterTypes<RewardCalendar, CalendarDay, CalendarExample, GiveDailyItem>();
    // No using directive opens Corvale::GiftGiver here, so ChristmasGiftSystem is spelled in full,
    // while its two companions are found without it.
    RegisterTypes<Corvale::GiftGiver::ChristmasGiftSystem, ChristmasGIftObject, ChristmasPopUpFirsttime>();
}

}  // namespace lark
