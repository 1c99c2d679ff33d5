/*
 * Opens the box and gives the player a random booster alongside the opening. The booster is added
 * to the profile and saved first; the effect that then flies off carries the matching sprite and
 * refreshes the item counters when it arrives.
 */
#include "match3/pieces/blocks/gift_box_blocker.h"

#include "app/labels/item_counter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/description.h"
#include "match3/pieces/boosters/booster_board.h"
#include "match3/pieces/effects/node_effect.h"
#include "match3/session/flow/session_info.h"
#include "platform/random.h"
#include "profile/current_user.h"

namespace lark {
namespace {

// The order is shared with SurpriseSprites, because one pick indexes both.
constexpr std::array kRewards{ItemID::firework, ItemID::glove, ItemID::magichammer, ItemID::magichand,
                              ItemID::atomicbomb};

}  // namespace

void GiftBoxBlocker::Describe(Description<GiftBoxBlocker>& type) {
    type.Base<CountingBlock>()
        .Field("SurpriseSprites", &GiftBoxBlocker::SurpriseSprites)
        .Field("effect", &GiftBoxBlocker::effect);
}

Sequence GiftBoxBlocker::Destroying() {
    // Started on its own rather than awaited, so the opening does not wait for the reward.
    StartSequence(GiveReward());
    co_await Break();
}

Sequence GiftBoxBlocker::GiveReward() {
    // The pick has to lie between 0 and 4, as the five rewards are indexed without a bounds check.
    const auto pick = static_cast<size_t>(Random().Range(0, static_cast<int>(kRewards.size())));
    CurrentUser::main().Add(kRewards[pick], 1);
    // Kept at once: the flight to the tray is only a picture of it.
    CurrentUser::main().Save();

    NodeEffect& flight = EmitEffect(*effect, transform().WorldPosition());
    for (SpriteRenderer& renderer : Alive(flight.object().GetAllInChildren<SpriteRenderer>())) {
        // The first active renderer gets the picture; those after it keep their own sprites.
        if (!renderer.object().IsActive()) continue;
        renderer.sprite = SurpriseSprites.at(pick);
        break;
    }
    if (const std::optional<Vec2> tray = booster_board::TrayPoint()) flight.SetTarget(*tray);
    flight.onReach.Add(&ItemCounter::RefreshAll);
    flight.Play();
    co_await NextFrame();
}

}  // namespace lark
