#pragma once

#include "match3/session/goals/collecting_goal.h"

namespace lark {

/// Bring as many ingredients to their holders as the parameter "target" says.
class DeliveryGoal : public CollectingGoal {
public:
    void SetInfo(const LevelGoalInfo& info, SessionInfo& session) final;
    bool IsComplete() final { return targetCount < 1; }
    float GoalProgress() const final { return Fraction(asked_ - targetCount, asked_); }
    int GetAssess(Slot& slot) const final;
    std::string FindProblem(const LevelDesign& design, const LevelGoalInfo& info) const final;
    void ShowValue(TargetCounter& shown) final;

    void Serialize(pugi::xml_node xml) const final;
    void Deserialize(pugi::xml_node xml, LevelGoalInfo& info) const final;

    int targetCount = 0;  ///< Still to be brought.
    int activeCount = 0;  ///< Generators make none while so many are on the board.

private:
    Counters GetTargetCounters(LevelDesign& design, const LevelGoalInfo& info) final;
    void Count(ItemColor) final { --targetCount; }

    void OnContentDestroyed(ISlotContent& content);

    int asked_ = 0;
};

/// Has generators supply the ingredients.
class IngredientsGoal final : public DeliveryGoal {};

/// Makes do with those that the board starts with.
class IngredientBig final : public DeliveryGoal {};

}  // namespace lark
