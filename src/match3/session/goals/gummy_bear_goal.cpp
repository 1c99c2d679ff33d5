#include "match3/session/goals/gummy_bear_goal.h"

#include <pugixml.hpp>

#include "core/collections.h"
#include "core/content.h"
#include "match3/pieces/modifiers/dirt.h"
#include "match3/pieces/modifiers/gummy_bear.h"
#include "match3/session/flow/session_info.h"
#include "match3/session/hud/target_counter.h"
#include "platform/log.h"

namespace lark {
namespace {

constexpr int kWorthOfDirt = 100;

int CountBears(const LevelDesign& design) {
    return Utils::Count(*design.bigObjects, [](const BigObjectSettings& big) {
        return Content::GetPrefab<GummyBear>(big.content.name) != nullptr;
    });
}

}  // namespace

void GummyBearGoal::SetInfo(const LevelGoalInfo&, SessionInfo& session) {
    totalGummyBears = CountBears(session.design());
    Log::Info("<color=orange><b>totalGummyBears:{}</b></color>", totalGummyBears);
}

int GummyBearGoal::CountLeft() {
    return ILiveContent::Count<GummyBear>();
}

int GummyBearGoal::GetAssess(Slot& slot) const {
    return slot.CheckModifier<Dirt>() ? kWorthOfDirt : 0;
}

std::string GummyBearGoal::FindProblem(const LevelDesign& design, const LevelGoalInfo&) const {
    return CountBears(design) < 1 ? "has no bear to find" : "";
}

ILevelGoal::Counters GummyBearGoal::TargetCounters(LevelDesign& design, const LevelGoalInfo&) {
    return {NewCounter(std::to_string(CountBears(design)))};
}

void GummyBearGoal::ShowValue(TargetCounter& shown) {
    shown.ShowLeft(CountLeft());
}

void GummyBearGoal::Serialize(pugi::xml_node) const {}

void GummyBearGoal::Deserialize(pugi::xml_node, LevelGoalInfo&) const {}

}  // namespace lark
