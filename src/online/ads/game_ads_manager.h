#pragma once

#include "online/ads/rewarded_video_listener.h"

namespace lark {

/// Starts the ad network, and pays a life for a video in a level and a spin for one in a house.
class GameAdsManager final : public RewardedVideoListener {
public:
    static constexpr std::string_view kAppKeySetting = "ads.app_key";

    void OnStart() override;

private:
    void RutinaReward() override;
};

/// Pays a spin for a video in the intro, and drives the network's demand-only instance, which pays nothing.
class GameAdsManager1 final : public RewardedVideoListener {
public:
    static void Describe(Description<GameAdsManager1>& type);

    void LoadDemandOnlyRewardedVideo();
    void ShowDemandOnlyRewardedVideo();
    /// It hears the network for as long as its object lives.
    void OnDisable() override {}

private:
    void RutinaReward() override;
};

/// The same pay as `GameAdsManager`'s for a scene to bind, but a level restarts without its scene being loaded again.
class AdsManager final : public Component {
public:
    static void Describe(Description<AdsManager>& type);

    void GiveReward();
};

}  // namespace lark
