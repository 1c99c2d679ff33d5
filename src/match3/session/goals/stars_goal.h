/*
 * Declares a goal that depends wholly on the session's stars, so it has no fields of its own and
 * adds only the overrides the base asks for.
 */
#pragma once

#include "match3/session/goals/level_goal.h"

namespace lark {

/// Reach the third star.
class StarsGoal final : public ILevelGoal {
public:
    Counters GetPreviewCounters(ILevelGoal& goal, LevelDesign& design, const LevelGoalInfo& info,
                                PreviewType type) override {
        // Capturing by reference is sound here because Preview calls the lambda, if at all, before
        // it returns.
        return Preview(goal, type, [&] { return TargetCounters(design, info); });
    }
    bool IsComplete() override;
    // Missing stars alone never lose the level.
    bool IsFailed() override { return false; }
    Counters GetCurrentCounters(SessionInfo& session) override;
    /// It keeps nothing of its own.
    void Serialize(pugi::xml_node xml) const override;
    void Deserialize(pugi::xml_node xml, LevelGoalInfo& info) const override;
    float GoalProgress() const override;
    int GetAssess(Slot& slot) const override;
    Event<>* GetControlEvent() const override;
    void ShowValue(TargetCounter& shown) override;

private:
    Counters TargetCounters(LevelDesign& design, const LevelGoalInfo& info);
};

}  // namespace lark
