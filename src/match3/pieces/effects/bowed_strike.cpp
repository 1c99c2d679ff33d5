#include "match3/pieces/effects/bowed_strike.h"

#include "engine/scene/description.h"
#include "platform/random.h"

namespace lark {

void BowedStrike::Describe(Description<BowedStrike>& type) {
    type.Base<StrikeEffect>()
        .Field("speed", &BowedStrike::speed)
        .Field("offsetDistace", &BowedStrike::offsetDistace)
        .Field("offsetAngle", &BowedStrike::offsetAngle);
}

void BowedStrike::Initialize() {
    // These decide when it arrives, so they are choices of the game and not only of its looks.
    const auto draw = [](FloatRange range) { return Random().Range(range.min, range.max); };
    _speed = draw(speed);
    offset = Direction(draw(offsetAngle));
    offset *= draw(offsetDistace);
}

}  // namespace lark
