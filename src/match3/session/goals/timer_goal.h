/*
 * Declares a goal that is met when the other goals are, and failed when its seconds run out first.
 * `time` and the latched `complete` are its whole state, and both verdicts are drawn from them.
 */
#pragma once

#include "match3/session/goals/level_goal.h"

namespace lark {

/// Reach the other goals within "timer" seconds.
class TimerGoal final : public ILevelGoal {
public:
    Counters GetPreviewCounters(ILevelGoal& goal, LevelDesign& design, const LevelGoalInfo& info,
                                PreviewType type) override {
        return Preview(goal, type, [&] { return TargetCounters(design, info); });
    }
    void SetInfo(const LevelGoalInfo& info, SessionInfo& session) override;
    bool IsComplete() override;
    // Completion outranks the clock: at 0 seconds with the other goals done, this is false.
    bool IsFailed() override { return !IsComplete() && time < 1; }
    float GoalProgress() const override { return 1; }
    // Null means that Initialize subscribes to nothing, so Countdown has to call Control itself.
    Event<>* GetControlEvent() const override { return nullptr; }
    Counters GetCurrentCounters(SessionInfo& session) override;
    int GetAssess(Slot&) const override { return 0; }
    void ShowValue(TargetCounter& shown) override;

    void Serialize(pugi::xml_node xml) const override;
    void Deserialize(pugi::xml_node xml, LevelGoalInfo& info) const override;

private:
    Counters TargetCounters(LevelDesign& design, const LevelGoalInfo& info);

    Sequence Countdown();

    int time = 0;  ///< Seconds left.
    bool complete = false;
};

}  // namespace lark
