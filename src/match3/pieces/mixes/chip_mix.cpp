#include "match3/pieces/mixes/chip_mix.h"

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
    // No row pairs two plain chips (a row is a pair of special chips, or one with a plain chip), so most of the
    // pairs that the move search asks about end here.
    if (a.IsPlain() && b.IsPlain()) return nullptr;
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

}  // namespace lark
