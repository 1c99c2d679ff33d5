/*
 * Links a component to the ad network: enabling it subscribes, and each notice then goes through
 * Hear, which logs it and calls the subclass's RutinaReward for a reward. A subscription_ of 0
 * means that it is not listening.
 */
#include "online/ads/rewarded_video_listener.h"

#include "economy/rewards/grant.h"
#include "engine/scene/description.h"
#include "engine/scene/names.h"
#include "platform/log.h"
#include "profile/ports.h"

namespace lark {

using platform::AdNetwork;

void RewardedVideoListener::Describe(Description<RewardedVideoListener>& type) {
    type.Action("ShowRewardedVideoButtonClicked", &RewardedVideoListener::ShowRewardedVideoButtonClicked);
}

void RewardedVideoListener::ShowRewardedVideoButtonClicked() {
    if (!AdNetwork::Get().IsRewardedVideoAvailable()) return Log::Info("No rewarded video is available");
    AdNetwork::Get().ShowRewardedVideo();
}

void RewardedVideoListener::OnEnable() {
    // One that kept listening while disabled must not hear each video twice.
    if (subscription_ != 0) return;
    subscription_ =
        AdNetwork::Get().AddListener([self = Handle(*this)](const AdNetwork::Notice& notice) { self->Hear(notice); });
}

void RewardedVideoListener::OnDisable() {
    // The exchange leaves 0 behind, which lets the next OnEnable subscribe again.
    AdNetwork::Get().RemoveListener(std::exchange(subscription_, 0));
}

void RewardedVideoListener::OnDestroy() {
    // Needed for a subclass whose OnDisable keeps the subscription; after the base OnDisable there
    // is nothing left to remove.
    if (subscription_ != 0) AdNetwork::Get().RemoveListener(std::exchange(subscription_, 0));
}

void RewardedVideoListener::OnPause(bool paused) {
    AdNetwork::Get().OnApplicationPause(paused);
}

void RewardedVideoListener::Hear(const AdNetwork::Notice& notice) {
    using Kind = AdNetwork::Notice::Kind;
    Log::Info("Rewarded video{}{}: {} {} {}", notice.instance.empty() ? "" : " of instance ", notice.instance,
              EnumName(notice.kind), notice.number, notice.text);
    // Notices that name an instance are logged but never paid, so demand-only videos stop here.
    if (!notice.instance.empty()) return;
    if (notice.kind == Kind::Rewarded) RutinaReward();
}

void PaySpinForVideo() {
    // The spin is granted first so that the save includes it.
    Grant(ItemID::spin);
    profile_ports::saveOnlineFromHouse();
}

}  // namespace lark
