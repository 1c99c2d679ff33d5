#pragma once

#include "match3/session/goals/level_goal.h"

namespace lark {

/// Reach the third star.
class StarsGoal final : public ILevelGoal {
public:
    bool IsComplete() override;
    bool IsFailed() override { return false; }
    float GoalProgress() const override;
    int GetAssess(Slot& slot) const override;
    Event<>* GetControlEvent() const override;
    void ShowValue(TargetCounter& shown) override;

private:
    Counters GetTargetCounters(LevelDesign& design, const LevelGoalInfo& info) override;
};

}  // namespace lark
