/*
 * Keeps timed rewards by name and pays one out when its timer has ticked since the last claim.
 * AddTimedReward creates the entry and hooks its timer, a tick sets the claim, and TryGiveReward
 * grants the item and clears the claim again.
 */
#include "economy/rewards/timed/timer_item_giver_manager.h"

#include <stdexcept>

#include <fmt/format.h>

#include "app/labels/item_counter.h"
#include "app/ports.h"
#include "economy/rewards/grant.h"
#include "engine/run_reset.h"

namespace lark {
std::map<std::string, TimerReward, std::less<>> TimerItemGiverManager::m_rewards;

namespace {

TimerReward& RewardOf(std::string_view timerName) {
    auto& rewards = TimerItemGiverManager::m_rewards;
    const auto found = rewards.find(timerName);
    if (found == rewards.end()) {
        throw std::invalid_argument(fmt::format("Timer with that name doesnt exists: {}", timerName));
    }
    return found->second;
}

const RunReset kForgetRewards{[] { TimerItemGiverManager::m_rewards.clear(); }};

}  // namespace

TimerReward& TimerItemGiverManager::AddTimedReward(std::string_view timerName, RealTimerSystem::TimerType type,
                                                   ItemID itemToGive, int amount, float durationSeconds) {
    // For a taken name try_emplace builds nothing. Map entries do not move, so the returned
    // reference stays valid while others are added, until the map is cleared.
    const auto [entry, isNew] =
        m_rewards.try_emplace(std::string(timerName), timerName, type, itemToGive, amount, durationSeconds);
    if (isNew) {
        // A timer that is resumed early reports no ticks, and a restart must not earn a gift.
        entry->second.GetTimer().OnTick.Add([name = entry->first](int ticks) {
            // The claim is a flag and not a count: 3 ticks reported at once, or one by one without
            // a claim between them, still earn one gift.
            if (ticks > 0) RewardOf(name).SetClaim(true);
        });
    }
    return entry->second;
}

void TimerItemGiverManager::StartTimer(std::string_view timerName) {
    RewardOf(timerName).GetTimer().StartTimer();
}

bool TimerItemGiverManager::CanGetReward(std::string_view timerName) {
    return RewardOf(timerName).CanGetReward();
}

void TimerItemGiverManager::TryGiveReward(std::string_view timerName, const std::function<void()>& OnSuccess,
                                          const std::function<void(const std::string&)>& OnFail) {
    TimerReward& reward = RewardOf(timerName);
    if (reward.CanGetReward()) {
        AddItem(reward);
        if (OnSuccess) OnSuccess();
    } else if (OnFail) {
        OnFail(fmt::format("Reward Not Ready, so it wasnt Given  Remaining Time :: {0}",
                           FormatCountdown(reward.GetTimer().TimeToNextTick())));
    }
}

// Does not look at the claim itself; a caller that skips CanGetReward pays the item regardless.
void TimerItemGiverManager::AddItem(TimerReward& reward) {
    Grant(reward.GetItem(), reward.GetAmount());
    app_ports::refreshHouseHeader();
    ItemCounter::RefreshAll();
    reward.SetClaim(false);
}

}  // namespace lark
