/*
 * An ingredient shrugs off hits until its cell has an `IngredientHolder`, and the reaction deals
 * the hit that collects it there. Each collection stamps `lastDestroyDate` with the rule's
 * `matchDate`, which bars new ingredients until that date moves on. The reaction hits those that
 * have arrived, asks for gravity and another round, and ends when none is left on a holder.
 */
#include "match3/pieces/chips/ingredient_chip.h"

#include <fmt/format.h>

#include "engine/run_reset.h"
#include "match3/pieces/modifiers/ingredient_holder.h"
#include "match3/session/board/running_level.h"
#include "match3/session/board/slot.h"
#include "match3/session/board/slot_generator.h"
#include "match3/session/flow/level_rule.h"
#include "match3/session/flow/session_info.h"
#include "match3/session/goals/ingredients_goal.h"
#include "platform/random.h"

namespace lark {
namespace {

/// That a generator which might make an ingredient makes a plain chip all the same.
constexpr float kChanceToPass = 0.4f;
constexpr float kDeliverySeconds = 1;

const RunReset kForgetDestroyDate{[] { IngredientChip::lastDestroyDate = 0; }};

}  // namespace

bool IngredientChip::IsTagVisible(const SlotSettings& settings) {
    const SlotContent* generator = settings.GetSlotContent("Generator");
    const std::string key = fmt::format(fmt::runtime(SlotGenerator::GeneratedWithCondition::keyFormat), "Ingredient");
    // The null test comes first, so a cell without a generator answers false and its key is never
    // looked up.
    return generator && (*generator)[key].Bool();
}

bool IngredientChip::IsOnHolder() const {
    return slot && slot->CheckModifier<IngredientHolder>();
}

int IngredientChip::Hit(const OptionalHitContext& hit) {
    return IsOnHolder() ? IChip::Hit(hit) : 0;
}

Sequence IngredientChip::Destroying() {
    // Stamped before the clip, so the generators are already barred while it plays.
    lastDestroyDate = RunningLevel::Rule().matchDate;
    Perform("Destroying");
    co_await ClipEnd("Destroying");
}

bool IngredientChip::GenerationCondition() const {
    const IngredientsGoal* goal = ILiveContent::Find<IngredientsGoal>();
    const LevelRule& rule = RunningLevel::Rule();
    // `goal` is tested before it is dereferenced. With an `activeCount` of 2 and one ingredient on
    // the board there is room for another, yet a draw of 0.3 still refuses it and one of 0.5 lets
    // it through.
    return goal && !rule.targetIsReached && ILiveContent::Count<IngredientChip>() < goal->activeCount &&
           lastDestroyDate < rule.matchDate && Random().Value() > kChanceToPass;
}

bool IngredientChip::IsCompatibleWithGoal(const ILevelGoal& goal) const {
    return goal.Is<IngredientsGoal>();
}

Sequence IngredientReaction::React() {
    // Cleared before the hits, because the ingredients collected in this round stamp it anew.
    IngredientChip::lastDestroyDate = 0;
    // One outside the rows in play takes no hit, and would have this repeat for ever.
    const auto arrived = ILiveContent::GetAll<IngredientChip>(
        [](const IngredientChip& chip) { return chip.isActiveContent() && chip.IsOnHolder(); });
    if (arrived.empty()) co_return;

    const HitContext context(HitReason::Reaction);
    for (IngredientChip& chip : Alive(arrived)) chip.Hit(context);
    co_yield ReactionResult::GravityAndRepeate;
    co_await Seconds(kDeliverySeconds);
}

}  // namespace lark
