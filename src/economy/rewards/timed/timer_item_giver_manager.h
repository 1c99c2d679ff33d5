#pragma once

#include <functional>
#include <map>
#include <string>

#include "profile/item_id.h"
#include "profile/time/real_timer.h"

namespace lark {

/// An amount of one item that can be claimed once after each tick of its timer.
class TimerReward {
public:
    TimerReward(std::string_view timerName, RealTimerSystem::TimerType type, ItemID item, int amount, float seconds)
        : m_timerName(timerName),
          m_itemID(item),
          m_amountToAdd(amount),
          m_timerType(type),
          m_secondsToClock(seconds),
          m_dailyTimer(m_timerName, m_secondsToClock, m_timerType) {}

    const std::string& GetTimerName() const { return m_timerName; }
    ItemID GetItem() const { return m_itemID; }
    int GetAmount() const { return m_amountToAdd; }
    RealTimerSystem::Timer& GetTimer() { return m_dailyTimer; }
    bool CanGetReward() const { return m_canGetReward; }
    void SetClaim(bool canGetReward) { m_canGetReward = canGetReward; }

private:
    std::string m_timerName;
    ItemID m_itemID;
    int m_amountToAdd;
    RealTimerSystem::TimerType m_timerType;
    /// Between two ticks.
    float m_secondsToClock;
    RealTimerSystem::Timer m_dailyTimer;
    bool m_canGetReward = false;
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

    /// Empty at the start of a run, and never smaller.
    static std::map<std::string, TimerReward, std::less<>> m_rewards;
};

}  // namespace lark
