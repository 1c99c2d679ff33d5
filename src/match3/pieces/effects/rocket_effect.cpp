#include "match3/pieces/effects/rocket_effect.h"

namespace lark {

Vec2 RocketEffect::GetNewPosition(Vec2 goal) {
    const Vec2 here = transform().WorldPosition();
    const float step = ownSpeed * Time::Delta();
    if (!distance_) {
        distance_ = IsZero(offset) ? 0 : Distance(here, goal) / Length(offset);
    } else {
        offset = *distance_ > 0 ? MoveTowards(offset, Vec2{}, step / *distance_) : Vec2{};
    }
    return MoveTowards(here, goal + offset, step);
}

}  // namespace lark
