/*
 * Measures the goal by the session's star count, which it reads afresh whenever it is asked and
 * never stores. Its counter is refreshed by the event for a reached star.
 */
#include "match3/session/goals/stars_goal.h"

#include <pugixml.hpp>

#include "app/project.h"
#include "match3/pieces/content/slot_content.h"
#include "match3/session/board/slot.h"
#include "match3/session/flow/session_info.h"
#include "match3/session/hud/target_counter.h"

namespace lark {
namespace {

constexpr int kStars = 3;

int StarsEarned() {
    return SessionInfo::current->GetStarCount();
}

}  // namespace

bool StarsGoal::IsComplete() {
    return StarsEarned() == kStars;
}

float StarsGoal::GoalProgress() const {
    // The star count is the index, so it has to lie between 0 and 3.
    return std::array{0.f, 0.33f, 0.66f, 1.f}[StarsEarned()];
}

int StarsGoal::GetAssess(Slot& slot) const {
    int reward = 0;
    // Adds up the rewards of every live layer in the cell, unlike RewardFor, which looks at the
    // current content alone.
    for (ISlotContent& content : Alive(slot.Content())) {
        if (const IDestroyable* destroyable = content.destroyable()) reward += destroyable->destroyReward();
    }
    return reward;
}

Event<>* StarsGoal::GetControlEvent() const {
    return &Project::onReachedTheStar;
}

void StarsGoal::ShowValue(TargetCounter& shown) {
    // The session is tested first because IsComplete dereferences it. Testing completion before
    // IsPlaying keeps the tick once play has ended.
    if (SessionInfo::current && IsComplete()) return shown.Complete();
    // Before the level starts and after it ends the counter shows the whole ask.
    if (!SessionInfo::IsPlaying()) return shown.ShowValue(std::to_string(kStars));
    ShowLeft(shown, kStars - StarsEarned());
}

ILevelGoal::Counters StarsGoal::TargetCounters(LevelDesign&, const LevelGoalInfo&) {
    return {NewCounter(std::to_string(kStars))};
}

void StarsGoal::Serialize(pugi::xml_node) const {}

void StarsGoal::Deserialize(pugi::xml_node, LevelGoalInfo&) const {}

ILevelGoal::Counters StarsGoal::GetCurrentCounters(SessionInfo& /*session*/) {
    return {NewCounter()};
}

}  // namespace lark
