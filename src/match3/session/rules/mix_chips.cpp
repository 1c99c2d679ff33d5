#include "match3/session/rules/mix_chips.h"

#include "core/content.h"
#include "match3/pieces/mixes/chip_mix.h"
#include "match3/session/board/running_level.h"
#include "match3/session/board/slot.h"
#include "match3/session/flow/level_rule.h"

namespace lark {

Sequence MixChips(const IChipMix& prefab, Slot& from, Slot& to) {
    const std::array chips{from.chip(), to.chip()};
    const Handle<IChipMix> mix = Content::Emit(prefab);
    mix->transform().position = to.Center();
    mix->Prepare(*chips[0], *chips[1]);
    const HitContext context({from, to}, HitReason::Matching);
    mix->Activate();
    ++RunningLevel::Rule().matchDate;

    // The chips leave their cells before their cells are hit, so only what lies under them feels it.
    from.DetachContent(*chips[0]);
    to.DetachContent(*chips[1]);
    from.Hit(context);
    to.Hit(context);
    for (IChip* chip : chips) chip->Hide();

    co_await While([&] { return bool(mix); });
}

}  // namespace lark
