#pragma once

#include "match3/pieces/chips/chip.h"

namespace lark {

/// What a strike of a mix delivers: a plain hit, or a bomb that takes the place of a plain chip and then goes off.
struct Payload {
    Handle<IChip> bomb;  ///< A template, or none.
    ItemColor color = ItemColor::Unknown;
    float fuseSeconds = 0;
};

Sequence Deliver(Payload payload, Handle<Slot> slot, HitContext context);

/// The template that a chip was made from.
Handle<IChip> TemplateOf(const IChip& chip);

}  // namespace lark
