#pragma once

#include <functional>
#include <string>

#include "profile/item_id.h"
#include "profile/time/real_timer.h"

namespace lark {

/// An amount of one item that can be claimed once after each tick of its timer.
class TimerReward {
public:
    TimerReward(std::string_view timerName, RealTimerSystem::TimerType type, ItemID item, int amount, float seconds)
        : timerName_(timerName), item_(item), amount_(amount), timer_(timerName, seconds, type) {}

    const std::string& GetTimerName() const { return timerName_; }
    ItemID GetItem() const { return item_; }
    int GetAmount() const { return amount_; }
    RealTimerSystem::Timer& GetTimer() { return timer_; }
    bool CanGetReward() const { return canGetReward_; }
    void SetClaim(bool canGetReward) { canGetReward_ = canGetReward; }

private:
    std::string timerName_;
    ItemID item_;
    int amount_;
    RealTimerSystem::Timer timer_;
    bool canGetReward_ = false;
};

/// Keeps timed gifts by their timers' names for the whole run. An unknown name throws `std::invalid_argument`.
class TimerItemGiverManager {
public:
    /// A name that is taken gives the gift that has it, unchanged.
    static TimerReward& AddTimedReward(std::string_view timerName, RealTimerSystem::TimerType type, ItemID itemToGive,
                                       int amount, float durationSeconds);
    /// Goes on from the tick that is stored.
    static void StartTimer(std::string_view timerName);
    static bool CanGetReward(std::string_view timerName);
    static void TryGiveReward(std::string_view timerName, const std::function<void()>& OnSuccess = {},
                              const std::function<void(const std::string& reason)>& OnFail = {});
    static void AddItem(TimerReward& reward);
};

}  // namespace lark
