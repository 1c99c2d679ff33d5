#include "core/locator.h"
#include "economy/lives/lives_manager.h"
#include "economy/rewards/grant.h"
#include "game/wiring/wiring.h"
#include "house/ports.h"
#include "profile/ports.h"

namespace lark {
namespace {

std::optional<profile_ports::LivesFacts> FactsOfLives() {
    const auto* lives = Locator::Get<LivesManager>();
    if (!lives) return std::nullopt;
    return {{lives->HasInfiniteLives(), lives->HasMaxLives(), FromSeconds(lives->RemainingTimeSpan().count())}};
}

void ConsumeLife() {
    if (auto* lives = Locator::Get<LivesManager>()) lives->ConsumeLife();
}

void FillLives() {
    if (auto* lives = Locator::Get<LivesManager>()) lives->FillLives();
}

bool IsOutOfLives() {
    const auto* lives = Locator::Get<LivesManager>();
    return lives && !lives->CanPlay();
}

}  // namespace

void WireLives() {
    profile_ports::lives.Connect(FactsOfLives);
    profile_ports::consumeLife.Connect(ConsumeLife);
    profile_ports::fillLives.Connect(FillLives);
    house_ports::isOutOfLives.Connect(IsOutOfLives);
    house_ports::grantItem.Connect([](ItemID item, int count) { Grant(item, count); });
}

}  // namespace lark
