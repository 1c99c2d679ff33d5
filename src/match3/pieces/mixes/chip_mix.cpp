#include "match3/pieces/mixes/chip_mix.h"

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
    const Pair<const Object*> kinds{a.original(), b.original()};
    for (const BombMix& row : table) {
        if (row.refPair() == kinds) return row.mix.get();
    }
    return nullptr;
}

}  // namespace lark
