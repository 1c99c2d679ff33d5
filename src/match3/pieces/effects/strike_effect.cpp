/*
 * Runs a strike as one sequence: it flies to its target frame by frame, announces its arrival,
 * waits for the follow-up and then winds down. Subclasses shape the way through `GetNewPosition`
 * and the ending through `Death`. Completion is reported last, since `IEffect` may kill the object
 * from then on.
 */
#include "match3/pieces/effects/strike_effect.h"

#include "engine/render/canvas.h"
#include "engine/scene/description.h"
#include "match3/pieces/content/gravity_lock.h"
#include "match3/session/view/game_camera.h"

namespace lark {

void StrikeEffect::Describe(Description<StrikeEffect>& type) {
    type.Base<IEffect>().Field("gravityLocker", &StrikeEffect::gravityLocker);
}

Sequence StrikeEffect::Strike() {
    {
        std::optional<GravityLock> lock;
        // Held for this block only, so the strike no longer stops the chips while `Death` and the
        // last clips run.
        if (gravityLocker) lock.emplace(*this);
        Perform("OnAwake");
        LeaveBehind("OnAwake");
        co_await Fly();
        LeaveBehind("OnDeath");
        Perform("OnDeath");
        onReach.Invoke();
        co_await onReachCoroutine;
    }
    co_await Death();
    co_await AnyClipEnd();
    isComplete = true;
}

Sequence StrikeEffect::Fly() {
    startPosition = transform().WorldPosition();
    const bool aimsAtInterface = target && target->GetInParents<Canvas>();
    while (true) {
        // If the target goes in mid-flight, its last known position stays the goal.
        if (target) {
            targetPosition =
                aimsAtInterface ? GameCamera::main->WorldPointOf(*target) : target->transform().WorldPosition();
        }
        const Vec2 next = GetNewPosition(targetPosition);
        if (IsZero(next - targetPosition)) break;
        // A lift of one unit a second bends the way upwards.
        MoveTo(next + Vec2(0, Time::Delta()));
        co_await NextFrame();
    }
    MoveTo(targetPosition);
}

void StrikeEffect::MoveTo(Vec2 point) {
    transform().SetWorldPosition(point);
}

void StrikeEffect::LeaveBehind(std::string_view childName) {
    Object* child = object().FindChild(childName);
    if (!child) return;
    // Moved out to the strike's parent, so that it neither follows the flight nor goes when the
    // strike is killed.
    child->SetParent(object().parent());
    child->SetActive(true);
}

Sequence StrikeEffect::Death() {
    co_return;
}

}  // namespace lark
