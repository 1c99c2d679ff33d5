/*
 * Answers the profile's and the house's questions about lives from LivesManager, and grants items
 * for the house. findLives gives out a handle, and the functions that take one do nothing or
 * return default facts when it is empty.
 */
#include "core/locator.h"
#include "economy/lives/lives_manager.h"
#include "economy/rewards/grant.h"
#include "game/wiring/wiring.h"
#include "house/ports.h"
#include "profile/ports.h"

namespace lark {
namespace {

// The facts are filled by position, so the order here must follow the fields of LivesFacts.
profile_ports::LivesFacts FactsOfLives(Handle<LivesManager> lives) {
    if (!lives) return {};
    return {lives->HasInfiniteLives(), lives->HasMaxLives(), FromSeconds(lives->RemainingTimeSpan().count())};
}

void ConsumeLife(Handle<LivesManager> lives) {
    if (lives) lives->ConsumeLife();
}

void FillLives(Handle<LivesManager> lives) {
    if (lives) lives->FillLives();
}

// Without a LivesManager the answer is false, so play is not blocked.
bool IsOutOfLives() {
    const auto* lives = Locator::Get<LivesManager>();
    return lives && !lives->CanPlay();
}

}  // namespace

void WireLives() {
    profile_ports::findLives.Connect([] { return Handle<LivesManager>(Locator::Get<LivesManager>()); });
    profile_ports::livesFacts.Connect(FactsOfLives);
    profile_ports::consumeLife.Connect(ConsumeLife);
    profile_ports::fillLives.Connect(FillLives);
    house_ports::isOutOfLives.Connect(IsOutOfLives);
    house_ports::grantItem.Connect([](ItemID item, int count) {
        // GrantUnsaved takes a span, so the single item is kept in a local that outlives the call.
        const ItemAmount amount{item, count};
        GrantUnsaved(std::span(&amount, 1));
    });
}

}  // namespace lark
