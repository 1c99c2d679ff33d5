#pragma once

#include "match3/session/goals/level_goal.h"

namespace lark {

/// Fills itself with the counters of the running level's goals whenever it is shown.
class TargetPanel : public Component {
public:
    static void Describe(Description<TargetPanel>& type);

    void OnEnable() override;

    // All optional; without them the counters stand in the panel itself.

    Handle<Object> colorGoals;  ///< Takes up to four counters.
    Handle<Object> halfGoals1;  ///< With more, this takes those of colours,
    Handle<Object> halfGoals2;  ///< this the others,
    Handle<Object> separator;   ///< and this is shown.

private:
    virtual ILevelGoal::Counters EmitCounters();

    std::vector<Handle<Object>> Rows() const;
    Object& RowFor(const TargetCounter& counter, bool isCrowded) const;
};

/// The goals of the selected level, for its popup and its result pages.
class TargetPanelPreview final : public TargetPanel {
public:
    static void Describe(Description<TargetPanelPreview>& type);

    void OnEnable() override;

    PreviewType type = PreviewType::Target;

private:
    ILevelGoal::Counters EmitCounters() override;
};

}  // namespace lark
