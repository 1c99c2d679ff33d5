/*
 * Turns a watched video into pay that depends on the active scene: a life in a level, a spin in a
 * house or the intro. The two listeners are paid through RutinaReward, which their base calls when
 * the network reports a reward, while AdsManager pays when a scene calls its action.
 * GameAdsManager also starts the network.
 */
#include "online/ads/game_ads_manager.h"

#include "app/c_utils.h"
#include "app/labels/item_counter.h"
#include "app/scenes/scene_index.h"
#include "core/analytics_ports.h"
#include "core/locator.h"
#include "economy/lives/lives_manager.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "match3/session/flow/session_assistant.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "profile/current_user.h"
#include "profile/ports.h"

namespace lark {
namespace {

using platform::AdNetwork;

constexpr const char* kDemandOnlyInstance = "0";

bool IsInLevel() {
    return Scenes::ActiveIndex() == SceneIndex::kLevel;
}

bool IsInHouse() {
    return Scenes::ActiveIndex() == SceneIndex::kHouseOne || Scenes::ActiveIndex() == SceneIndex::kHouseTwo;
}

void PayLifeForVideo() {
    // With no LivesManager in the locator, no life is given.
    if (auto* lives = Locator::Get<LivesManager>()) lives->GiveLives(1);
}

}  // namespace

void GameAdsManager::OnStart() {
    AdNetwork::Get().ValidateIntegration();
    AdNetwork::Get().Init(platform::Settings::Get().Text(kAppKeySetting));
}

// The scene is read when the reward arrives, not when the video was asked for. Outside levels and
// houses nothing is paid, which leaves the intro to GameAdsManager1.
void GameAdsManager::RutinaReward() {
    if (IsInLevel()) {
        PayLifeForVideo();
        analytics::AdLivesRewarded("adlives_rewarded");
        CUtils::LoadScene(SceneIndex::kLevel, true);
    } else if (IsInHouse()) {
        PaySpinForVideo();
        analytics::AdSpinRewarded("adspin_rewarded");
    }
}

void GameAdsManager1::Describe(Description<GameAdsManager1>& type) {
    type.Base<RewardedVideoListener>()
        .Action("LoadDemandOnlyRewardedVideo", &GameAdsManager1::LoadDemandOnlyRewardedVideo)
        .Action("ShowDemandOnlyRewardedVideo", &GameAdsManager1::ShowDemandOnlyRewardedVideo);
}

void GameAdsManager1::LoadDemandOnlyRewardedVideo() {
    AdNetwork::Get().LoadDemandOnlyRewardedVideo(kDemandOnlyInstance);
}

void GameAdsManager1::ShowDemandOnlyRewardedVideo() {
    if (!AdNetwork::Get().IsRewardedVideoAvailable(kDemandOnlyInstance)) {
        return Log::Info("No rewarded video is available on instance {}", kDemandOnlyInstance);
    }
    AdNetwork::Get().ShowRewardedVideo(kDemandOnlyInstance);
}

void GameAdsManager1::RutinaReward() {
    // Both listeners can hear the same notice, so this one pays in the intro alone; elsewhere it
    // just saves the profile and refreshes the counters.
    if (Scenes::ActiveIndex() == SceneIndex::kIntro) return PaySpinForVideo();
    CurrentUser::main().Save();
    profile_ports::saveOnlineFromHouse();
    ItemCounter::RefreshAll();
}

void AdsManager::Describe(Description<AdsManager>& type) {
    type.Action("GiveReward", &AdsManager::GiveReward);
}

void AdsManager::GiveReward() {
    if (IsInHouse()) PaySpinForVideo();
    if (!IsInLevel()) return;
    // The life comes before the save so that the save includes it, and the restart comes last.
    PayLifeForVideo();
    CurrentUser::main().Save();
    profile_ports::saveOnlineFromHouse();
    ItemCounter::RefreshAll();
    SessionAssistant::main->RestartLevel();
}

}  // namespace lark
