#pragma once

#include "match3/session/goals/collecting_goal.h"

namespace lark {

/// Bring as many ingredients to their holders as the parameter "target" says.
class DeliveryGoal : public CollectingGoal {
public:
    Counters GetPreviewCounters(ILevelGoal& goal, LevelDesign& design, const LevelGoalInfo& info,
                                PreviewType type) override {
        return Preview(goal, type, [&] { return TargetCounters(design, info); });
    }
    void SetInfo(const LevelGoalInfo& info, SessionInfo& session) final;
    bool IsComplete() final { return TargetCount() < 1; }
    /// Of the ingredients asked for, not of those that may be on the board at once: that share would start below
    /// zero and reach 1 only at the end.
    float GoalProgress() const final { return Fraction(asked_ - TargetCount(), asked_); }
    int GetAssess(Slot& slot) const final;
    void ShowValue(TargetCounter& shown) final;

    void Serialize(pugi::xml_node xml) const final;
    void Deserialize(pugi::xml_node xml, LevelGoalInfo& info) const final;

protected:
    /// The counts of the goal's class, which every goal of it shares.
    virtual int& TargetCount() const = 0;
    virtual int& ActiveCount() const = 0;

private:
    Counters TargetCounters(LevelDesign& design, const LevelGoalInfo& info);
    void Count(ItemColor) final { --TargetCount(); }

    void OnContentDestroyed(ISlotContent& content);

    int asked_ = 0;
};

/// Has generators supply the ingredients.
class IngredientsGoal final : public DeliveryGoal {
public:
    static inline int targetCount = 0;  ///< Still to be brought.
    static inline int activeCount = 0;  ///< Generators make none while so many are on the board.

private:
    int& TargetCount() const override { return targetCount; }
    int& ActiveCount() const override { return activeCount; }
};

/// Makes do with those that the board starts with.
class IngredientBig final : public DeliveryGoal {
public:
    static inline int targetCount = 0;
    static inline int activeCount = 0;

private:
    int& TargetCount() const override { return targetCount; }
    int& ActiveCount() const override { return activeCount; }
};

}  // namespace lark
