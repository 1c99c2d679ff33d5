#pragma once

#include "core/delayed_access.h"
#include "core/main_instance.h"
#include "online/ads/ad_integration.h"

namespace lark {

/// Shows interstitials on the pages tagged "ADS", and rewarded videos, through whichever kinds of `IAdIntegration`
/// are registered. The game registers none, so nothing is ever ready here: its videos are `GameAdsManager`'s.
class Advertising final : public MainInstance<Advertising> {
public:
    static void Describe(Description<Advertising>& type);

    /// A rewarded video when there is a reward, else an interstitial, which `force` shows whatever the level and time.
    void ShowAds(std::function<void()> onWatched, bool force = false);
    int CountOfReadyAds(AdType type) const;
    void GiveReward();

    void OnStart() override;
    void OnFrame() override;

    int adDelay = 3;  ///< Minutes between interstitials.
    /// None is shown until this level has a score.
    int adFreeLevels = 5;
    std::vector<IAdIntegration::Parameters> parameters;
    /// The live networks, built when an instance starts.
    static inline std::vector<std::unique_ptr<IAdIntegration>> integrations;

private:
    Sequence ShowWhenSettled(IAdIntegration* network, AdType type, bool force);
    bool IsInterstitialDue();
    void LogReadiness() const;

    DelayedAccess timeAccess{0};
    DelayedAccess adsUpdate{2};
    std::function<void()> reward;
};

}  // namespace lark
