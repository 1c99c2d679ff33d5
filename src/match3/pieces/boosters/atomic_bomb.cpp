#include "match3/pieces/boosters/atomic_bomb.h"

#include "engine/scene/description.h"
#include "match3/pieces/boosters/booster_assistant.h"
#include "match3/pieces/boosters/booster_board.h"
#include "match3/pieces/effects/rocket_effect.h"
#include "match3/session/view/game_camera.h"

namespace lark {
namespace {

constexpr float kDelaySeconds = 0.1f;
/// From the middle of the screen to where it starts, in world units.
constexpr Vec2 kApproach{4, 12};

}  // namespace

void AtomicBomb::Describe(Description<AtomicBomb>& type) {
    type.Base<IBooster>()
        .Field("rocketEffect", &AtomicBomb::rocketEffect)
        .Field("strikeEffect", &AtomicBomb::strikeEffect);
}

Sequence AtomicBomb::Logic() {
    const booster_board::Slots targets = booster_board::BlowTargets();
    co_await Seconds(kDelaySeconds);

    const Vec2 ground = GameCamera::main->transform().position;
    RocketEffect& bomb = EmitEffect(*rocketEffect, ground + kApproach);
    bomb.SetTarget(ground);
    Send(bomb);
    co_await Arrivals();

    // The strikes land on their own, after it has ended.
    for (Slot& target : Alive(targets)) booster_board::AimAt(target, *strikeEffect, ground).Play();
    booster_board::RaiseMatchDate();
    for (Slot& target : Alive(targets)) target.HitAndScore();
    slot = nullptr;
    BoosterAssistant::main->boosterMode.reset();
}

}  // namespace lark
