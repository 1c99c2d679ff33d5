/*
 * Buoys go with `FloodGoal`: a new one takes a random colour of the level, and the reaction adds
 * two, 0.2 seconds apart, when none is in play.
 */
#include "match3/pieces/chips/life_buoy_chip.h"

#include "match3/session/board/field_assistant.h"
#include "match3/session/board/running_level.h"
#include "match3/session/goals/flood_goal.h"

namespace lark {
namespace {

constexpr int kBuoysInSupply = 2;
constexpr float kSecondsBetweenBuoys = 0.2f;

}  // namespace

void LifeBuoyChip::OnSetup(Slot&) {
    Repaint(RunningLevel::RandomColor());
}

bool LifeBuoyChip::IsCompatibleWithGoal(const ILevelGoal& goal) const {
    return goal.Is<FloodGoal>();
}

bool SodaGoalReaction::IsSuitable() const {
    return SessionInfo::current->IsLevelGoal<FloodGoal>();
}

Sequence SodaGoalReaction::React() {
    // A buoy outside the active cells does not count, so it does not hold back the supply.
    if (ILiveContent::Contains<LifeBuoyChip>(&LifeBuoyChip::isActiveContent)) co_return;

    for (int i = 0; i < kBuoysInSupply; ++i) {
        FieldAssistant::main->Add<LifeBuoyChip>();
        co_await Seconds(kSecondsBetweenBuoys);
    }
}

}  // namespace lark
