/*
 * Waits for a tap, hits that cell after a wind-up, then drives rays outward from it, one cell a
 * step. Steps lays out the heads of the rays, and both BlastGroup and Logic widen them by `offset`
 * in the same way. The first announces the cells in the HitContext and the second strikes them
 * through Hit, so a change to the shape of the blast must be made in both.
 */
#include "match3/pieces/boosters/magic_hammer.h"

#include "engine/scene/description.h"
#include "match3/pieces/boosters/booster_assistant.h"
#include "match3/pieces/effects/line_explosion_effect.h"
#include "match3/session/board/slot.h"
#include "match3/session/flow/session_info.h"

namespace lark {
namespace {

/// The clip of `Hammer_FX` lands its blow then.
constexpr float kWindUpSeconds = 0.7f;
constexpr float kRayStepSeconds = 0.09f;

}  // namespace

void MagicHammer::Describe(Description<MagicHammer>& type) {
    type.Base<IBooster>()
        .Field("offset", &MagicHammer::offset)
        .Field("top", &MagicHammer::top)
        .Field("right", &MagicHammer::right)
        .Field("bottom", &MagicHammer::bottom)
        .Field("left", &MagicHammer::left)
        .Field("Hammer_FX", &MagicHammer::Hammer_FX)
        .Field("strikeEffect", &MagicHammer::strikeEffect);
}

std::vector<Side> MagicHammer::Sides() const {
    return SidesThatAreOn({{top, Side::Top}, {right, Side::Right}, {bottom, Side::Bottom}, {left, Side::Left}});
}

void MagicHammer::Hit(int2 position, int offset, Side offsetSide, std::vector<int2>& hitted,
                      const HitContext& context) {
    // At offset 0 the side is not looked at, which is why Logic may pass Side::Null for the head
    // of a ray.
    if (offset > 0) position += Utils::ToInt2(offsetSide) * offset;
    // Widened rays overlap near the centre: with `offset` 1, the cell diagonal to the target lies
    // beside both the top and the right ray, and must be hit once.
    if (std::ranges::count(hitted, position) > 0) return;
    hitted.push_back(position);
    if (Slot* slot = Slot::allActive.Find(position)) slot->HitAndScore(context);
}

std::vector<std::vector<std::pair<int2, Side>>> MagicHammer::Steps(int2 position) const {
    std::vector<std::vector<std::pair<int2, Side>>> steps;
    std::vector<Side> sides = Sides();
    // Ends when the last ray has left the area. With two cells above the target and one on each
    // other side, the lists hold four heads, then one, then none. With no side on, there are no
    // lists at all.
    for (int step = 1; !sides.empty(); ++step) {
        auto& heads = steps.emplace_back();
        // Walks the fixed list of sides rather than `sides`, which is erased from inside the loop.
        for (const Side side : Utils::allSides) {
            if (std::ranges::count(sides, side) == 0) continue;
            const int2 point = position + Utils::ToInt2(side) * step;
            if (SessionInfo::current->activeArea().IsItInclude(point)) {
                heads.emplace_back(point, side);
            } else {
                // A ray that has left is dropped for good, even if the area would take it in again
                // further out.
                std::erase(sides, side);
            }
        }
    }
    return steps;
}

std::vector<Handle<Slot>> MagicHammer::BlastGroup(int2 position) const {
    std::vector<Handle<Slot>> group{Slot::all.Find(position)};
    // Searches all slots, while Hit strikes only active ones, so the group may name cells that
    // take no hit.
    const auto add = [&](int2 point) {
        Slot* slot = Slot::all.Find(point);
        if (slot && std::ranges::count(group, Handle(slot)) == 0) group.emplace_back(slot);
    };
    for (const auto& heads : Steps(position)) {
        for (const auto& [point, side] : heads) {
            add(point);
            for (int i = 1; i <= offset; ++i) {
                add(point + Utils::ToInt2(Utils::RotateSide(side, -2)) * i);
                add(point + Utils::ToInt2(Utils::RotateSide(side, 2)) * i);
            }
        }
    }
    return group;
}

Sequence MagicHammer::Logic() {
    const Handle<Slot> target = co_await WaitForTap(booster_board::BlowTargets());
    if (!target) {
        BoosterAssistant::main->boosterMode.reset();
        co_return;
    }

    const int2 position = target->position;
    booster_board::RaiseMatchDate();
    // Announced before the blow lands, so that what the rays will cross knows of it from the start.
    const HitContext context(BlastGroup(position), HitReason::BombExplosion);
    EmitEffect(*Hammer_FX, target->Center()).Play();
    co_await Seconds(kWindUpSeconds);

    // Hit directly and not noted in `hitted`: the rays start one step out, and their side cells
    // never fall back on the centre.
    target->HitAndScore();
    IEffect& strike = EmitEffect(*strikeEffect, target->Center());
    // Only a line explosion has sides to set, and it needs them before it plays. Another effect
    // plays as it is.
    if (auto* rays = strike.As<LineExplosionEffect>()) rays->SetSides(Sides());
    strike.Play();

    // The rays of all sides advance together, one cell a step.
    std::vector<int2> hitted;
    // Worked out again after the wind-up, from the area in play at that moment.
    for (const auto& heads : Steps(position)) {
        for (const auto& [point, side] : heads) {
            Hit(point, 0, Side::Null, hitted, context);
            for (int o = 1; o <= offset; ++o) {
                Hit(point, o, Utils::RotateSide(side, -2), hitted, context);
                Hit(point, o, Utils::RotateSide(side, 2), hitted, context);
            }
        }
        co_await Seconds(kRayStepSeconds);
    }
    slot = nullptr;
    BoosterAssistant::main->boosterMode.reset();
}

}  // namespace lark
