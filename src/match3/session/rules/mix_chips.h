#pragma once

#include "engine/scene/handle.h"
#include "engine/sequence/sequence.h"

namespace lark {

class IChipMix;
class Slot;

/// Replaces the chips of two cells by a copy of `prefab` at `to`, and lasts as long as that mix does.
Sequence MixChips(const IChipMix& prefab, Slot& from, Slot& to);

}  // namespace lark
