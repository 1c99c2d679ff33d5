#pragma once

#include <cstdlib>

#include "match3/session/goals/collecting_goal.h"

namespace lark {

/// Destroy pieces of one kind: as many as the parameter "count" says, or all that the board has.
class CollectionGoal final : public CollectingGoal, public IDeepLevelGoal {
public:
    static void Describe(Description<CollectionGoal>& type);
    Counters GetPreviewCounters(ILevelGoal& goal, LevelDesign& design, const LevelGoalInfo& info,
                                PreviewType type) override {
        return Preview(goal, type, [&] { return TargetCounters(design, info); });
    }

    void SetInfo(const LevelGoalInfo& info, SessionInfo& session) override;
    bool IsComplete() override { return CountLeft() < 1; }
    float GoalProgress() const override {
        return Fraction(toDestroyAllTargets ? std::abs(count) : totalCollectionGoal - count, totalCollectionGoal);
    }
    int GetAssess(Slot& slot) const override;
    Event<>* GetControlEvent() const override;
    void ShowValue(TargetCounter& shown) override;

    int GetDirection() const override { return 0; }
    int ChangeDeepIndex() const override;

    void Serialize(pugi::xml_node xml) const override;
    void Deserialize(pugi::xml_node xml, LevelGoalInfo& info) const override;

    Handle<ISlotContent> target;  ///< A template.
    bool toDestroyAllTargets = false;
    /// Still to collect, without `toDestroyAllTargets`; with it, runs below zero as pieces go.
    int count = 0;

private:
    Counters TargetCounters(LevelDesign& design, const LevelGoalInfo& info);
    void Count(ItemColor) override { --count; }

    void OnContentDestroy(ISlotContent& content);
    int CountAsked(const LevelDesign& design, const LevelGoalInfo& info) const;
    int CountLeft() const;

    int totalCollectionGoal = 0;
};

}  // namespace lark
