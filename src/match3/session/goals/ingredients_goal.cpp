/*
 * Counts down the ingredients still to be brought, in numbers that belong to the goal's class and
 * not to the object. SetInfo loads them, and each destroyed ingredient chip goes to Collect, with
 * Count taking one off the target.
 */
#include "match3/session/goals/ingredients_goal.h"

#include "app/project.h"
#include "core/collections.h"
#include "core/content.h"
#include "match3/pieces/chips/ingredient_chip.h"
#include "match3/pieces/modifiers/ingredient_holder.h"
#include "match3/session/board/slot.h"
#include "match3/session/board/slot_generator_extended.h"
#include "match3/session/hud/target_counter.h"
#include "match3/session/level/level_xml.h"

namespace lark {
namespace {

constexpr const char* kTarget = "target";
constexpr const char* kActive = "active";
constexpr int kWorthUnderIngredient = 10;

}  // namespace

void DeliveryGoal::SetInfo(const LevelGoalInfo& info, SessionInfo&) {
    // The shared counts outlive the goal object, so both must be set here or those of the previous
    // level would remain. `asked_` keeps the starting number for GoalProgress.
    TargetCount() = asked_ = info[kTarget].Int();
    ActiveCount() = info[kActive].Int();
    Project::onSlotContentDestroyed.Add(*this, &DeliveryGoal::OnContentDestroyed);
}

void DeliveryGoal::OnContentDestroyed(ISlotContent& content) {
    if (content.Is<IngredientChip>()) Collect(content);
}

int DeliveryGoal::GetAssess(Slot& slot) const {
    // An active ingredient at (3, 6) makes the cells (3, 0) to (3, 5) worth hitting, but not its
    // own.
    const auto isAbove = [&](const IngredientChip& chip) {
        return chip.isActiveContent() && chip.slot->x() == slot.x() && chip.slot->y() > slot.y();
    };
    return Contains<IngredientChip>(isAbove) ? kWorthUnderIngredient : 0;
}

ILevelGoal::Counters DeliveryGoal::TargetCounters(LevelDesign&, const LevelGoalInfo& info) {
    return {NewCounter(std::to_string(info[kTarget].Int()))};
}

void DeliveryGoal::ShowValue(TargetCounter& shown) {
    ShowLeft(shown, TargetCount());
}

void DeliveryGoal::Serialize(pugi::xml_node xml) const {
    level_xml::Set(xml, kTarget, TargetCount());
    level_xml::Set(xml, kActive, ActiveCount());
}

void DeliveryGoal::Deserialize(pugi::xml_node xml, LevelGoalInfo& info) const {
    for (const char* key : {kTarget, kActive}) info[key].SetInt(level_xml::Int(xml, key));
}

}  // namespace lark
