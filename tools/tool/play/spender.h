#pragma once

#include "engine/sequence/sequence.h"
#include "platform/random.h"

namespace lark::tool {

/// Gives the player boosters and picks them up at random moments, for a monkey to aim; some it puts back. It logs a
/// fault when one costs more than one item.
Sequence SpendBoosters(RandomSource random);

}  // namespace lark::tool
