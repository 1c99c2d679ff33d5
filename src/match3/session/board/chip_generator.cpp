/*
 * Keeps a timed loop for each started generator, which puts a piece into its cell whenever that is
 * empty and the board may fall. A static list of the started ones answers whether any cell is
 * still waiting.
 */
#include "match3/session/board/chip_generator.h"

#include "core/collections.h"
#include "engine/scene/description.h"
#include "match3/pieces/content/gravity_lock.h"
#include "match3/session/board/running_level.h"
#include "match3/session/board/slot.h"
#include "match3/session/flow/level_rule.h"
#include "match3/session/flow/session_assistant.h"

namespace lark {

void ChipGenerator::Describe(Description<ChipGenerator>& type) {
    type.Base<ISlotContent>().Field("delay", &ChipGenerator::delay);
}

bool ChipGenerator::IsAnySlotEmpty() {
    // Destroyed generators may linger in the list until the next start, hence the null test.
    return Utils::Contains(working_, [](auto generator) { return generator && generator->slot->IsEmpty(); });
}

void ChipGenerator::StartGenerating() {
    EraseDead(working_);
    working_.emplace_back(*this);
    StartSequence(Generation());
}

Sequence ChipGenerator::Generation() {
    while (true) {
        co_await Seconds(delay);
        if (!slot->IsEmpty() || GravityLock::IsHeld() || !SessionAssistant::main->IsEnabled()) continue;
        if (RunningLevel::Mode() == PlayingMode::Wait) RunningLevel::Rule().SetMode(PlayingMode::Gravity);
        // Read anew, so a piece appears only if the rule did switch to gravity.
        if (RunningLevel::Mode() == PlayingMode::Gravity) Generate();
    }
}

}  // namespace lark
