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

template <class Piece>
int CountCellsWith(const LevelDesign& design) {
    const auto isPiece = [](const SlotContent& content) { return Content::GetPrefab<Piece>(content.name) != nullptr; };
    return Utils::Count(design.slots, [&](const SlotSettings& slot) { return Utils::Contains(slot.content, isPiece); });
}

}  // namespace

void DeliveryGoal::SetInfo(const LevelGoalInfo& info, SessionInfo&) {
    TargetCount() = asked_ = info[kTarget].Int();
    ActiveCount() = info[kActive].Int();
    Project::onSlotContentDestroyed.Add(*this, &DeliveryGoal::OnContentDestroyed);
}

void DeliveryGoal::OnContentDestroyed(ISlotContent& content) {
    if (content.Is<IngredientChip>()) Collect(content);
}

int DeliveryGoal::GetAssess(Slot& slot) const {
    const auto isAbove = [&](const IngredientChip& chip) {
        return chip.isActiveContent() && chip.slot->x() == slot.x() && chip.slot->y() > slot.y();
    };
    return Contains<IngredientChip>(isAbove) ? kWorthUnderIngredient : 0;
}

std::string DeliveryGoal::FindProblem(const LevelDesign& design, const LevelGoalInfo& info) const {
    if (info[kTarget].Int() < 1) return "asks for nothing";
    if (CountCellsWith<IngredientHolder>(design) == 0) return "has no holder";

    const bool isGenerated = Is<IngredientsGoal>() && info[kActive].Int() > 0 &&
                             Utils::Contains(design.slots, &IngredientChip::IsTagVisible);
    const bool mayBeSupplied = isGenerated || CountCellsWith<SlotGeneratorExtended>(design) > 0;
    return mayBeSupplied || CountCellsWith<IngredientChip>(design) >= info[kTarget].Int()
               ? ""
               : "asks for more ingredients than the level supplies";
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
