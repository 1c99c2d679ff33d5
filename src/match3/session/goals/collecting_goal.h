#pragma once

#include "match3/session/goals/level_goal.h"

namespace lark {

class CollectionEffect;
class ISlotContent;

/// A goal whose pieces fly to its counter and count when they arrive.
class CollectingGoal : public ILevelGoal {
public:
    static void Describe(Description<CollectingGoal>& type);

    bool IsFailed() override { return false; }
    Event<>* GetControlEvent() const override { return nullptr; }
    Counters GetCurrentCounters(SessionInfo& session) override;

    /// A template. Without one, pieces count at once.
    Handle<CollectionEffect> collectionEffect;
    /// The last counter made for the running level, to which the pieces fly.
    Handle<TargetCounter> _counter;

protected:
    /// Sends a piece on its way. `Count` is called with `color` when it is there. The flight, already played, or
    /// null when the piece counted at once.
    CollectionEffect* Collect(ISlotContent& piece, ItemColor color = ItemColor::Unknown);
    virtual void Count(ItemColor color) = 0;
    /// Where pieces of that colour fly; null when no counter is shown. `_counter` unless told.
    virtual TargetCounter* CounterFor(ItemColor color) const;

private:
    void Arrive(ItemColor color);
};

}  // namespace lark
