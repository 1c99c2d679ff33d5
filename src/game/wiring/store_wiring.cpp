/*
 * Connects the platform's sandbox sheets, the video check and the rewarded ads to the online
 * floor.
 */
#include "core/locator.h"
#include "economy/ports.h"
#include "engine/scene/scenes.h"
#include "game/wiring/wiring.h"
#include "online/ads/advertising.h"
#include "online/ads/game_ads_manager.h"
#include "online/sheets/sandbox_sheet.h"
#include "profile/ports.h"

namespace lark {

void WireStore() {
    platform::SandboxSheets::askToPay = PaymentSheet::Ask;
    platform::SandboxSheets::playVideo = VideoSheet::Play;

    // A ready video is not enough: a GameAdsManager must also be in the scenes, and the ad network
    // is not asked without one.
    economy_ports::isVideoReady.Connect(
        [] { return Scenes::Find<GameAdsManager>() && platform::AdNetwork::Get().IsRewardedVideoAvailable(); });

    profile_ports::readyRewardedAds.Connect(
        [] { return Advertising::main ? Advertising::main->CountOfReadyAds(AdType::Rewarded) : 0; });
    // With no Advertising the reward callback is dropped uncalled.
    profile_ports::showRewardedAd.Connect([](std::function<void()> reward) {
        if (Advertising::main) Advertising::main->ShowAds(std::move(reward));
    });
}

}  // namespace lark
