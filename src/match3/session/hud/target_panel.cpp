/*
 * Gathers counters from goals and lays them out in one row or two when the panel is enabled. The
 * base class empties the rows, asks the virtual `EmitCounters` for new counters and parents each
 * to its row. The running panel subscribes its counters to their goals, while the preview asks for
 * preview counters and leaves them unsubscribed.
 */
#include "match3/session/hud/target_panel.h"

#include "core/content.h"
#include "core/utils.h"
#include "engine/scene/description.h"
#include "match3/session/goals/color_collection_goal.h"
#include "match3/session/hud/target_counter.h"

namespace lark {
namespace {

// Four counters still share one row; a fifth splits them between the two half rows.
constexpr size_t kMostInOneRow = 4;

}  // namespace

void TargetPanel::Describe(Description<TargetPanel>& type) {
    type.Field("colorGoals", &TargetPanel::colorGoals)
        .Field("halfGoals1", &TargetPanel::halfGoals1)
        .Field("halfGoals2", &TargetPanel::halfGoals2)
        .Field("separator", &TargetPanel::separator);
}

void TargetPanel::OnEnable() {
    // Old counters go before new ones are moved in, or each enabling would add another set.
    for (Object& row : Alive(Rows())) Utils::DestroyChilds(row);

    const ILevelGoal::Counters counters = EmitCounters();
    const bool isCrowded = counters.size() > kMostInOneRow;
    if (separator) separator->SetActive(isCrowded);
    for (TargetCounter& counter : Alive(counters)) {
        counter.object().SetParent(&RowFor(counter, isCrowded), Object::Keep::Local);
        // Clears whatever offset and scale the counter had, since `Keep::Local` carries them over
        // to the new parent.
        counter.transform().position = {};
        counter.transform().SetScale(1);
    }
}

std::vector<Handle<Object>> TargetPanel::Rows() const {
    if (colorGoals && halfGoals1) return {colorGoals, halfGoals1, halfGoals2};
    return {object()};
}

Object& TargetPanel::RowFor(const TargetCounter& counter, bool isCrowded) const {
    if (!isCrowded) return colorGoals ? *colorGoals : object();
    // Without both half rows a crowded panel keeps its counters in itself.
    if (!halfGoals1 || !halfGoals2) return object();
    return counter.Mode()->Is<ColorCollectionGoal>() ? *halfGoals1 : *halfGoals2;
}

ILevelGoal::Counters TargetPanel::EmitCounters() {
    ILevelGoal::Counters counters;
    if (!SessionInfo::current) return counters;

    for (ILevelGoal& goal : Alive(SessionInfo::current->goals)) {
        for (TargetCounter& counter : Alive(goal.GetCurrentCounters(*SessionInfo::current))) {
            goal.SubsribeToUpdate(counter);
            counters.emplace_back(counter);
        }
        // Comes after the inner loop so that the refresh finds this goal's counters already
        // subscribed.
        goal.ForceUpdateCounters();
    }
    return counters;
}

void TargetPanelPreview::Describe(Description<TargetPanelPreview>& type) {
    type.Base<TargetPanel>().Field("type", &TargetPanelPreview::type);
}

// For `PreviewType::Current` a session must exist, even if its rule is gone.
void TargetPanelPreview::OnEnable() {
    // The running goals go with the board. A result page that comes back after that keeps what it showed.
    if (type != PreviewType::Current || SessionInfo::current->rule) TargetPanel::OnEnable();
}

ILevelGoal::Counters TargetPanelPreview::EmitCounters() {
    ILevelGoal::Counters counters;
    if (!LevelDesign::selected) return counters;

    LevelDesign& level = *LevelDesign::selected;
    const auto show = [&](ILevelGoal& goal, const LevelGoalInfo& info) {
        std::ranges::copy(goal.GetPreviewCounters(goal, level, info, type), std::back_inserter(counters));
    };
    if (type == PreviewType::Current) {
        // Pairs the two lists by index, so the session's goals must stand in the level's order;
        // `at` throws if the session has fewer.
        for (size_t i = 0; i < level.goals.size(); ++i) show(*SessionInfo::current->goals.at(i), level.goals[i]);
        return counters;
    }
    // One for each kind of goal that the level has, in the order of the templates, with the first record of it.
    for (ILevelGoal& goal : Alive(Content::GetPrefabList<ILevelGoal>())) {
        // Searching from the templates' side means that two records of one kind yield a single
        // preview, made from the earlier record.
        const auto info = std::ranges::find(level.goals, Handle(goal), &LevelGoalInfo::prefab);
        if (info != level.goals.end()) show(goal, *info);
    }
    return counters;
}

}  // namespace lark
