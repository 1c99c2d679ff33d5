/*
 * Picks which of two swapped chips runs the mix, and keeps that chip's sequence until Destroying
 * hands it over.
 */
#include "match3/pieces/mixes/mixable_chip_mix.h"

#include "match3/session/level/level_design.h"

namespace lark {

void IMixableChipMix::Prepare(IChip& firstChip, IChip& secondChip) {
    auto* first = firstChip.As<IMixable>();
    auto* second = secondChip.As<IMixable>();
    if (!first && !second) {
        throw LevelError("IMixableChipMix: one of mixed chips must implement IMixable interface");
    }
    // On equal priorities the second chip leads, since 5 > 5 is false.
    const bool firstLeads = !second || (first && first->GetMixingLogicPriority() > second->GetMixingLogicPriority());
    logic = firstLeads ? first->Mixing(secondChip) : second->Mixing(firstChip);
}

}  // namespace lark
