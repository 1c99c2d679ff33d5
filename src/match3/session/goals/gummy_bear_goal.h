#pragma once

#include "match3/session/goals/collecting_goal.h"

namespace lark {

class GummyBear;

/// Dig out every gummy bear of the level.
class GummyBearGoal final : public CollectingGoal {
public:
    Counters GetPreviewCounters(ILevelGoal& goal, LevelDesign& design, const LevelGoalInfo& info,
                                PreviewType type) override {
        return Preview(goal, type, [&] { return TargetCounters(design, info); });
    }
    void SetInfo(const LevelGoalInfo& info, SessionInfo& session) override;
    bool IsComplete() override { return CountLeft() < 1; }
    float GoalProgress() const override { return Fraction(totalGummyBears - CountLeft(), totalGummyBears); }
    int GetAssess(Slot& slot) const override;
    void ShowValue(TargetCounter& shown) override;
    /// It keeps nothing of its own.
    void Serialize(pugi::xml_node xml) const override;
    void Deserialize(pugi::xml_node xml, LevelGoalInfo& info) const override;

    /// Flies a bear that is about to leave the board to the counter, looking just as it did on the board.
    void CollectionEffect(GummyBear& bear);

private:
    static int CountLeft();

    Counters TargetCounters(LevelDesign& design, const LevelGoalInfo& info);
    /// What counts is the bears that the board still has.
    void Count(ItemColor) override {}

    int totalGummyBears = 0;
};

}  // namespace lark
