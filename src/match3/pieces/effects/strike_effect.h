#pragma once

#include "engine/scene/event.h"
#include "match3/pieces/effects/effect.h"

namespace lark {

/// Flies to a target and does something there. Inactive children named "OnAwake" and "OnDeath" are left behind,
/// active, where it sets off and where it arrives.
class StrikeEffect : public IEffect {
public:
    static void Describe(Description<StrikeEffect>& type);

    /// An object of the world or of the interface, which it follows.
    void SetTarget(Object& followed) { target = followed; }
    void SetTarget(Vec2 position) { targetPosition = position; }

    bool IsComplete() const override { return isComplete; }
    std::vector<std::string> GetAnimationNames() const override { return {"OnAwake", "OnDeath"}; }

    /// No chip falls until it has arrived and `onReachCoroutine` has ended.
    bool gravityLocker = true;

    Handle<Object> target;
    Vec2 targetPosition{0, 0};
    Event<> onReach;
    /// Runs after `onReach`.
    Sequence onReachCoroutine;

protected:
    /// Where it is in this frame. It must come to be exactly `goal`.
    virtual Vec2 GetNewPosition(Vec2 goal) = 0;

    /// After it has arrived and done its work.
    virtual Sequence Death();

    Vec2 startPosition{0, 0};

private:
    void Launch() override { StartSequence(Strike()); }
    Sequence Strike();
    Sequence Fly();
    void MoveTo(Vec2 point);
    void LeaveBehind(std::string_view childName);

    bool isComplete = false;
};

}  // namespace lark
