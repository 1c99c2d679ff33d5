#pragma once

#include "core/side.h"
#include "match3/session/goals/collecting_goal.h"

namespace lark {

/// Flood the whole board, a row for every buoy destroyed. Under the water, chips float up.
class FloodGoal final : public CollectingGoal, public IDeepLevelGoal {
public:
    static void Describe(Description<FloodGoal>& type);
    Counters GetPreviewCounters(ILevelGoal& goal, LevelDesign& design, const LevelGoalInfo& info,
                                PreviewType type) override {
        return Preview(goal, type, [&] { return TargetCounters(design, info); });
    }

    /// Which way chips move in a row: `Null` in the two at the surface.
    static Side FallOfRow(int row, int floodedRows);
    /// Whether a chip would be handed back, as it is across a hole at the surface.
    static bool FloatsPastSurface(int fromRow, int toRow, int floodedRows);

    void SetInfo(const LevelGoalInfo& info, SessionInfo& session) override;
    bool IsComplete() override { return count >= GetTargetCount(); }
    float GoalProgress() const override { return Fraction(count, GetTargetCount()); }
    int GetAssess(Slot& slot) const override;
    void ShowValue(TargetCounter& shown) override;
    int GetTargetCount() const { return rows_; }

    int GetDirection() const override { return 1; }
    int ChangeDeepIndex() const override;

    void Serialize(pugi::xml_node xml) const override;
    void Deserialize(pugi::xml_node xml, LevelGoalInfo& info) const override;

    Handle<ISlotContent> sodaChip;  ///< A template.
    Handle<Object> sodaLevel;       ///< The water, with its surface at its origin.
    int count = 0;                  ///< The rows under water.

private:
    Counters TargetCounters(LevelDesign& design, const LevelGoalInfo& info);
    void Count(ItemColor color) override;

    void OnContentDestroy(ISlotContent& content);
    /// Turns every cell's fall towards the surface.
    void UpdateSodaLevel();
    /// Keeps the water that is shown at `count`.
    Sequence Logic();

    int rows_ = 0;
};

}  // namespace lark
