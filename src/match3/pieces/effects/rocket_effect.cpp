/*
 * Moves a rocket at its drawn speed towards an aim point that drifts onto the goal.
 */
#include "match3/pieces/effects/rocket_effect.h"

namespace lark {

Vec2 RocketEffect::GetNewPosition(Vec2 goal) {
    const Vec2 here = transform().WorldPosition();
    const float step = _speed * Time::Delta();
    if (!distance) {
        // From 10 units away with an offset of length 2 this is 5, so the offset shrinks by 1 for
        // every 5 flown.
        distance = IsZero(offset) ? 0 : Distance(here, goal) / Length(offset);
    } else {
        offset = *distance > 0 ? MoveTowards(offset, Vec2{}, step / *distance) : Vec2{};
    }
    return MoveTowards(here, goal + offset, step);
}

}  // namespace lark
