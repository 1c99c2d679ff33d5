/*
 * Picks at random one of the ad networks that are ready and has it show an interstitial or a
 * rewarded video. A request runs from ShowAds, which keeps the reward and chooses, to
 * ShowWhenSettled, which waits for the panels and checks again, and for a video on to GiveReward.
 * OnStart has to build the shared integrations first, or no network is found ready.
 */
#include "online/ads/advertising.h"

#include <utility>

#include "app/debug/debug_panel.h"
#include "app/pages/ui_assistant.h"
#include "app/utils/lists.h"
#include "core/collections.h"
#include "engine/scene/names.h"
#include "platform/random.h"
#include "profile/current_user.h"

namespace lark {
namespace {

bool CanShow(IAdIntegration& network, AdType type) {
    // The mask is tested first, so a network is not asked about a type it does not serve: a
    // typeMask of 2 passes Rewarded and stops Regular.
    return network.Serves(type) && network.IsReady(type);
}

}  // namespace

void Advertising::Describe(Description<Advertising>& type) {
    type.Field("adDelay", &Advertising::adDelay)
        .Field("adFreeLevels", &Advertising::adFreeLevels)
        .Field("parameters", &Advertising::parameters);
}

void Advertising::OnStart() {
    // adDelay is in minutes and the timer in seconds: 3 gives 180.
    timeAccess = DelayedAccess(static_cast<float>(adDelay) * 60);
    integrations = IAdIntegration::CreateAll(parameters);
    for (const auto& network : integrations) network->Initialize();

    UIAssistant::onShowPage.Add(*this, [](Advertising& self, const UIAssistant::Page& page) {
        if (page.HasTag("ADS")) self.ShowAds(nullptr);
    });
    DebugPanel::AddDelegate("Show Video Ads", [] { main->ShowAds(nullptr, true); });
}

void Advertising::OnFrame() {
    if (!adsUpdate.GetAccess()) return;
    for (const auto& network : integrations) network->OnUpdate();
    if (DebugPanel::main) LogReadiness();
}

void Advertising::LogReadiness() const {
    for (const auto& network : integrations) {
        for (const AdType type : {AdType::Regular, AdType::Rewarded}) {
            if (!network->Serves(type)) continue;
            DebugPanel::Log(fmt::format("{} {}", network->GetName(), EnumName(type)), "Ads", network->IsReady(type));
        }
    }
}

int Advertising::CountOfReadyAds(AdType type) const {
    return Utils::Count(integrations, [&](const auto& network) { return CanShow(*network, type); });
}

void Advertising::ShowAds(std::function<void()> onWatched, bool force) {
    const AdType type = onWatched ? AdType::Rewarded : AdType::Regular;
    // An interstitial leaves no reward waiting either.
    reward = std::move(onWatched);
    if (type == AdType::Regular && CurrentUser::main()[ItemID::noads] > 0) return;

    std::vector<IAdIntegration*> ready;
    for (const auto& network : integrations) {
        if (CanShow(*network, type)) ready.push_back(network.get());
    }
    if (ready.empty()) return;

    IAdIntegration* network = CUtils::GetRandom(ready);
    DebugPanel::Log("Ad Request", "Ads", fmt::format("{}: {}", network->GetName(), EnumName(type)));
    StartSequence(ShowWhenSettled(network, type, force));
}

Sequence Advertising::ShowWhenSettled(IAdIntegration* network, AdType type, bool force) {
    co_await CPanel::Settled();
    // The advert may have gone during the wait, so readiness is asked again.
    if (!network->IsReady(type)) co_return;
    if (type == AdType::Regular && !force && !IsInterstitialDue()) co_return;

    // Rewarded and forced adverts restart the wait too, so an unforced interstitial does not
    // follow closely on them.
    timeAccess.ResetTimer();
    // The end of an interstitial must not pay for a video that is still to be watched.
    network->Show(type, [self = Handle(*this), type] {
        if (self && type == AdType::Rewarded) self->GiveReward();
    });
}

bool Advertising::IsInterstitialDue() {
    return CurrentUser::main().GetScore(adFreeLevels) > 0 && timeAccess.GetAccess();
}

void Advertising::GiveReward() {
    // Emptied before the call, so a reward is paid once and its callback can ask for another
    // video.
    if (reward) std::exchange(reward, nullptr)();
}

}  // namespace lark
