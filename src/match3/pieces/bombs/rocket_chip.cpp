/*
 * Picks cells by their worth to the unfinished goals, claims them in the shared `stack` and
 * strikes them. FindTargets rates the cells, ClaimBest ranks and claims them, and Impact gives a
 * claim back after the strike. Destroying flies the chip itself to one cell, while Mixing sends
 * out effects that carry StrikeOfMix. Claims still left are dropped by the reaction or by the run
 * reset.
 */
#include "match3/pieces/bombs/rocket_chip.h"

#include "core/collections.h"
#include "engine/render/drawable.h"
#include "engine/run_reset.h"
#include "engine/scene/description.h"
#include "match3/pieces/bombs/payload.h"
#include "match3/pieces/effects/effect.h"
#include "match3/pieces/effects/node_effect.h"
#include "match3/session/board/running_level.h"
#include "match3/session/board/slot.h"
#include "match3/session/flow/level_rule.h"
#include "match3/session/flow/session_info.h"
#include "match3/session/goals/level_goal.h"
#include "platform/random.h"

namespace lark {
namespace {

constexpr float kPushRadius = 2;
constexpr float kLaunchForce = -30;
constexpr float kImpactForce = 20;
constexpr size_t kSplitCount = 4;

constexpr float kMaxSpin = 270;  ///< Degrees a second.
constexpr float kMinSpeed = 5;
constexpr float kMaxSpeed = 8;
constexpr float kShortestFlightSeconds = 0.5f;
constexpr float kLongestFlightSeconds = 2;

/// Claims the most valuable cells; chance decides among equals.
std::vector<Handle<Slot>> ClaimBest(const std::vector<RocketChip::Target>& candidates, size_t count) {
    // Shuffling first and then sorting stably leaves equals in their shuffled order. Of the values
    // 3, 5, 3 the 5 is always first, and either 3 may be second.
    std::vector<RocketChip::Target> ranked = Utils::Unsort(candidates);
    std::ranges::stable_sort(ranked, std::greater{}, &RocketChip::Target::value);

    std::vector<Handle<Slot>> best;
    // Fewer candidates than asked for means fewer claims: two cells for a count of four give two.
    for (size_t i = 0; i < std::min(count, ranked.size()); ++i) best.push_back(ranked[i].slot);
    EraseDead(RocketChip::stack);
    // Claimed at once, before any flight begins, so that the next rocket to look for targets
    // already passes these over.
    RocketChip::stack.insert(RocketChip::stack.end(), best.begin(), best.end());
    return best;
}

/// Pushes the chips away from where the strike landed, and frees its cell for other rockets.
void Impact(Handle<Slot> target, Vec2 landing) {
    IChip::Explode(landing, kPushRadius, kImpactForce);
    std::erase(RocketChip::stack, target);
}

Sequence StrikeOfMix(Payload payload, Handle<Slot> target, Handle<Slot> origin) {
    // The claim lasts through the fuse of a delivered bomb. Impact also runs when Deliver gives up
    // early, so the cell is freed either way.
    co_await Deliver(payload, target, HitContext({target, origin}, HitReason::Matching));
    Impact(target, target->Center());
}

// `stack` is static and would otherwise carry its claims over into the next run.
const RunReset kForgetStack{[] { RocketChip::stack.clear(); }};

}  // namespace

Sequence RocketChip::RocketChipStackCleaner::React() {
    stack.clear();
    co_return;
}

void RocketChip::Describe(Description<RocketChip>& type) {
    type.Base<ISlotContent>()
        .Field("mixingPriority", &RocketChip::mixingPriority)
        .Field("reachedTheTargetEffect", &RocketChip::reachedTheTargetEffect)
        .Field("mixingNodeEffect", &RocketChip::mixingNodeEffect);
}

std::vector<RocketChip::Target> RocketChip::FindTargets(bool any) const {
    std::vector<Target> targets;
    for (Slot& cell : Slot::allActive) {
        const ISlotContent* content = cell.GetCurrentContent();
        if (!content || &cell == slot.get() || content->Is<RocketChip>()) continue;
        // Without `any`, only cells with a free chip that is not a bomb remain.
        if (!any && (!cell.FreeChip() || content->bomb())) continue;
        if (!content->destroyable() || content->destroying()) continue;
        if (content->birthDate == RunningLevel::Rule().matchDate) continue;
        if (std::ranges::count(stack, Handle(cell)) == 0) targets.push_back({cell, 0});
    }
    for (ILevelGoal& goal : Alive(SessionInfo::current->goals)) {
        if (goal.IsComplete()) continue;
        // The worth adds up over the goals: 2 for one and 3 for another make 5. With no unfinished
        // goal each cell stays at 0, and chance alone decides in ClaimBest.
        for (Target& target : targets) target.value += goal.GetAssess(*target.slot);
    }
    return targets;
}

Sequence RocketChip::Destroying() {
    IChip::Explode(transform().WorldPosition(), kPushRadius, kLaunchForce);
    // Runs once at most. With no target to claim, the rocket goes off where it stands.
    for (Slot& target : Alive(ClaimBest(FindTargets(true), 1))) {
        RiseAboveBoard();
        co_await FlyTo(target.Center());
        target.HitAndScore(HitContext(HitReason::Matching));
        Impact(target, transform().WorldPosition());
    }

    // Comes after the flight, so the clip and the effect show where the rocket landed.
    Perform("Destroying");
    if (reachedTheTargetEffect) EmitEffect(*reachedTheTargetEffect, transform().WorldPosition(), color()).Play();
    co_await AnyClipEnd();
}

void RocketChip::RiseAboveBoard() const {
    const SortingLayer board = SortingLayer::Named("Chips");
    const SortingLayer above = SortingLayer::Named("UI");
    object().ForEachInChildren<Drawable>([&](Drawable& drawable) {
        // Parts on other layers keep theirs, so only what was drawn among the chips is lifted.
        if (drawable.sortingLayer == board) drawable.sortingLayer = above;
    });
}

Sequence RocketChip::FlyTo(Vec2 goal) {
    const Vec2 start = transform().WorldPosition();
    const float distance = Distance(start, goal);
    // The spin is only for show and has its own source of chance. The speed, which decides when
    // the hit lands, draws on the common one.
    const float spin = CosmeticRandom().Range(-kMaxSpin, kMaxSpin);
    // A distance of 2 at speed 5 would take 0.4 seconds and is stretched to 0.5; 20 at speed 8
    // would take 2.5 and is cut to 2. The lower bound also keeps the division in the loop away
    // from zero.
    const float seconds =
        std::clamp(distance / Random().Range(kMinSpeed, kMaxSpeed), kShortestFlightSeconds, kLongestFlightSeconds);

    for (float t = 0; t < 1; t += Time::Delta() / seconds) {
        // The point aimed at starts `distance` above the goal and sinks onto it, which bends the
        // path into an arc. For a distance of 4, at half time it is 2 above the goal, and the
        // rocket 1 above the straight line.
        transform().SetWorldPosition(Lerp(start, goal + Vec2(0, distance * (1 - t)), t));
        // Grows from 1 to 3 at half time and shrinks back, as if the rocket came nearer.
        transform().SetScale(1 + 2 * std::sin(kPi * t));
        transform().rotation += spin * Time::Delta();
        co_await NextFrame();
    }
}

Sequence RocketChip::Mixing(Handle<IChip> second) {
    const bool splits = second->Is<RocketChip>();
    // Two rockets make up to four plain strikes. Any other partner goes along as a template in a
    // single strike, with the fuse left at 0.
    const Payload payload{splits ? nullptr : TemplateOf(*second), color()};
    const Vec2 origin = transform().WorldPosition();

    std::vector<Target> candidates = FindTargets(false);
    // FindTargets leaves out only this rocket's own cell, so the partner's is taken out here.
    std::erase_if(candidates, [&](const Target& target) { return target.slot == second->slot; });
    IChip::Explode(origin, kPushRadius, kLaunchForce);
    for (Slot& target : Alive(ClaimBest(candidates, splits ? kSplitCount : 1))) {
        NodeEffect& strike = EmitEffect(*mixingNodeEffect, origin, color());
        strike.SetTarget(target.object());
        strike.onReachCoroutine = StrikeOfMix(payload, target, slot);
        strike.Play();
    }
    co_return;
}

}  // namespace lark
