#include "match3/pieces/mixes/chip_mix.h"

#include <algorithm>
#include <string_view>

#include "engine/scene/description.h"
#include "match3/pieces/content/gravity_lock.h"
#include "match3/pieces/effects/effect.h"

namespace lark {

void IChipMix::Describe(Description<IChipMix>& type) {
    type.Field("mixEffect", &IChipMix::mixEffect);
}

Sequence IChipMix::Process() {
    const GravityLock lock(*this);
    if (mixEffect) {
        IEffect& effect = EmitEffect(*mixEffect, transform().WorldPosition());
        OnCreateDestroyingEffect(effect);
        effect.Play();
    }
    co_await Destroying();
    Kill();
}

void BombMix::Describe(Description<BombMix>& type) {
    type.Field("firstBomb", &BombMix::firstBomb).Field("secondBomb", &BombMix::secondBomb).Field("mix", &BombMix::mix);
}

const IChipMix* BombMix::Find(std::span<const BombMix> table, const IChip& a, const IChip& b) {
    if (!a.original() || !b.original()) return nullptr;
    // A chip on the board bears the name of its template. The move search asks this of every pair of
    // neighbours, so the names are compared where they stand rather than copied into pairs.
    const Pair<std::string_view> names{a.original()->name, b.original()->name};
    for (const BombMix& row : table) {
        if (names == Pair<std::string_view>{row.firstBomb->object().name, row.secondBomb->object().name}) {
            return row.mix.get();
        }
    }
    return nullptr;
}

bool BombMix::PairsPlainChips(std::span<const BombMix> table) {
    return std::ranges::any_of(
        table, [](const BombMix& row) { return row.firstBomb->IsPlain() && row.secondBomb->IsPlain(); });
}

}  // namespace lark
