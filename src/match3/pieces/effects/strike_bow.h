#pragma once

#include "core/ranges.h"
#include "engine/scene/description.h"
#include "platform/random.h"

namespace lark::strike_bow {

// The node and the rocket first aim beside their target, so that no two take the same way. Both draw their pace and
// their bow alike from the same three ranges of their templates.

template <class Strike>
void DescribeBow(Description<Strike>& type) {
    type.Field("speed", &Strike::speed)
        .Field("offsetDistace", &Strike::offsetDistace)
        .Field("offsetAngle", &Strike::offsetAngle);
}

/// Draws `_speed` and `offset`. These decide when it arrives, so they are choices of the game and not only of its
/// looks.
template <class Strike>
void DrawBow(Strike& strike) {
    const auto draw = [](FloatRange range) { return Random().Range(range.min, range.max); };
    strike._speed = draw(strike.speed);
    strike.offset = Direction(draw(strike.offsetAngle));
    strike.offset *= draw(strike.offsetDistace);
}

}  // namespace lark::strike_bow
