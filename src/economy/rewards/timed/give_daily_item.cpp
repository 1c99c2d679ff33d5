/*
 * Registers a timed reward at start and, while R is held, asks TimerItemGiverManager for it and
 * logs the outcome.
 */
#include "economy/rewards/timed/give_daily_item.h"

#include "economy/rewards/timed/timer_item_giver_manager.h"
#include "engine/input/input.h"
#include "engine/scene/description.h"
#include "platform/log.h"

namespace lark {
namespace {

constexpr float kPeriodSeconds = 60;

}  // namespace

void GiveDailyItem::Describe(Description<GiveDailyItem>& type) {
    type.Field("m_timerName", &GiveDailyItem::m_timerName)
        .Field("m_item", &GiveDailyItem::m_item)
        .Field("m_amount", &GiveDailyItem::m_amount);
}

// The first call creates the reward; later ones return the same entry and ignore the item, amount
// and period passed.
TimerReward& GiveDailyItem::Gift() const {
    return TimerItemGiverManager::AddTimedReward(m_timerName, RealTimerSystem::TimerType::Time, m_item, m_amount,
                                                 kPeriodSeconds);
}

void GiveDailyItem::OnStart() {
    RealTimerSystem::Timer& timer = Gift().GetTimer();
    // Added after the manager's own tick handler, which Gift() has already attached on creating
    // the reward.
    timer.OnTick.Add(*this, [](GiveDailyItem& self, int /*ticks*/) { self.Gift().SetClaim(false); });
    TimerItemGiverManager::StartTimer(m_timerName);
    timer.StopTimer();
    timer.StartTimer(true);
}

void GiveDailyItem::OnFrame() {
    // Tests for held, not pressed, so one long press asks again every frame.
    if (!Input::IsKeyHeld('r')) return;
    TimerItemGiverManager::TryGiveReward(
        m_timerName, [] { Log::Info("Success"); }, [](const std::string& reason) { Log::Info("{}", reason); });
}

}  // namespace lark
