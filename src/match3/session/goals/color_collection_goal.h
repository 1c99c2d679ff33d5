#pragma once

#include <map>
#include <span>

#include "match3/session/flow/session_info.h"
#include "match3/session/goals/collecting_goal.h"
#include "match3/session/hud/target_counter.h"

namespace lark {

/// Collect pieces of the level's first "count" colours: "count_0" of the first, "count_1" of the second, and so on.
class ColorCollectionGoal final : public CollectingGoal, public IDeepLevelGoal {
public:
    Counters GetPreviewCounters(ILevelGoal& goal, LevelDesign& design, const LevelGoalInfo& info,
                                PreviewType type) override {
        return Preview(goal, type, [&] { return TargetCounters(design, info); });
    }
    void SetInfo(const LevelGoalInfo& info, SessionInfo& session) override;
    bool IsComplete() override;
    float GoalProgress() const override;
    int GetAssess(Slot& slot) const override;

    Counters GetCurrentCounters(SessionInfo& session) override;
    void ShowValue(TargetCounter& shown) override;

    int GetDirection() const override { return 1; }
    int ChangeDeepIndex() const override;

    void Serialize(pugi::xml_node xml) const override;
    void Deserialize(pugi::xml_node xml, LevelGoalInfo& info) const override;

private:
    /// The chips left of one colour.
    struct Task {
        ItemColor color;  ///< As it is shown.
        int left;
    };

    static std::vector<Task> ReadTasks(const LevelGoalInfo& info, const ColorMask& mask);

    Counters TargetCounters(LevelDesign& design, const LevelGoalInfo& info);
    void Count(ItemColor color) override;
    TargetCounter* CounterFor(ItemColor color) const override;

    void OnContentDestroy(ISlotContent& content);
    Counters MakeCounters(std::span<const Task> tasks);
    int CountLeft(ItemColor color) const;

    /// The chips left, by colour as it is shown.
    std::map<ItemColor, int> colorTarget;
    /// Colours whose counter has been completed: each lets a deep level climb a stretch.
    int completedTasks = 0;
    int totalChipsToCollect = 0;
    /// The counters of the running level, by colour.
    std::map<ItemColor, Handle<TargetCounterColor>> colorCounters;
};

}  // namespace lark
