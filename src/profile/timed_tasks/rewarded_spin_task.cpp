#include "profile/timed_tasks/rewarded_spin_task.h"

#include <pugixml.hpp>

#include "core/analytics_ports.h"
#include "profile/current_user.h"
#include "profile/ports.h"
#include "profile/time/true_time.h"

namespace lark {

bool RewardedSpinTask::IsAvailable() const {
    return TrueTime::IsKnown() && !nextReward && profile_ports::readyRewardedAds() > 0;
}

void RewardedSpinTask::Get() {
    if (!IsAvailable()) return;
    analytics::Event("Rewarded Ads Spin");
    // The profile may be replaced while the video plays.
    profile_ports::showRewardedAd([] { CurrentUser::main().rewardedSpin.Reward(); });
}

void RewardedSpinTask::Reward() {
    user.Add(spinID, 1);
    nextReward = TrueTime::Now() + delay;
    user.Save();
    TrueTime::Schedule(*this);
    profile_ports::refreshItemCounters();
}

std::optional<ScheduledTask::NextCall> RewardedSpinTask::OnStart(DateTime /*now*/) {
    if (!nextReward) return std::nullopt;
    return NextCall{[this] { EndRest(); }, *nextReward};
}

void RewardedSpinTask::EndRest() {
    nextReward.reset();
    nextCall.reset();
    profile_ports::refreshItemCounters();
}

std::string RewardedSpinTask::GetTimer() const {
    return TrueTime::IsKnown() && nextReward ? FormatCountdown(*nextReward - TrueTime::Now()) : "...";
}

void RewardedSpinTask::Serialize(pugi::xml_node element) const {
    WriteAttributes(element, Serialize());
}

void RewardedSpinTask::Deserialize(pugi::xml_node element) {
    Deserialize(ReadAttributes(element));
}

ScheduledTask::Dictionary RewardedSpinTask::Serialize() const {
    return {{"time", TicksOf(nextReward)}};
}

void RewardedSpinTask::Deserialize(const Dictionary& dictionary) {
    nextReward = FindTime(dictionary, "time");
}

}  // namespace lark
