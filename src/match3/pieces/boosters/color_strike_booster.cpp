#include "match3/pieces/boosters/color_strike_booster.h"

#include "engine/scene/description.h"
#include "match3/pieces/boosters/booster_assistant.h"
#include "match3/pieces/effects/rocket_effect.h"
#include "match3/session/view/game_camera.h"
#include "platform/random.h"

namespace lark {
namespace {

/// How far from the middle of the screen the rocket may burst, along each axis, in world units.
constexpr float kScatter = 2;
/// From there to where it starts.
constexpr Vec2 kApproach{-4, -12};

}  // namespace

void ColorStrikeBooster::Describe(Description<ColorStrikeBooster>& type) {
    type.Base<IBooster>()
        .Field("rocketEffect", &ColorStrikeBooster::rocketEffect)
        .Field("strikeEffect", &ColorStrikeBooster::strikeEffect);
}

Sequence ColorStrikeBooster::Logic() {
    booster_board::Slots targets = booster_board::ColoredSlots();
    const Handle<Slot> slot = co_await WaitForTap(targets);
    if (!slot) co_return;

    const ItemColor color = slot->color();
    std::erase_if(targets, [&](Handle<Slot> target) { return target->color() != color; });

    const Vec2 scatter{Random().Range(-kScatter, kScatter), Random().Range(-kScatter, kScatter)};
    const Vec2 burst = GameCamera::main->transform().position + scatter;
    RocketEffect& rocket = EmitEffect(*rocketEffect, burst + kApproach);
    rocket.SetTarget(burst);
    Send(rocket);
    co_await Arrivals();

    // The strikes land on their own, after it has ended.
    for (Slot& target : Alive(targets)) booster_board::AimAt(target, *strikeEffect, burst, color).Play();
    booster_board::RaiseMatchDate();
    BoosterAssistant::main->boosterMode.reset();
}

}  // namespace lark
