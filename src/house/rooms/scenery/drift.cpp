/*
 * Places the object anew in each frame from its age and its starting point, so errors do not add
 * up: a steady drift that wraps round, plus a swing and a tilt.
 */
#include "house/rooms/scenery/drift.h"

#include "engine/scene/description.h"

namespace lark {

void Drift::Describe(Description<Drift>& type) {
    type.Field("speed", &Drift::speed)
        .Field("span", &Drift::span)
        .Field("sway", &Drift::sway)
        .Field("tilt", &Drift::tilt)
        .Field("period", &Drift::period);
}

void Drift::OnFrame() {
    age_ += Time::Delta();
    const float phase = 2 * kPi * static_cast<float>(std::fmod(age_ / period, 1)) + home_.x + home_.y;
    const float travelled = static_cast<float>(std::fmod(age_ * speed, span));
    // Shifting by half the span makes the band run from -23 to 23 for a span of 46. A home at 20
    // with 5 travelled gives 48, which repeats to 2 and lands at -21.
    const float x = Repeat(home_.x + travelled + span / 2, span) - span / 2;

    transform().position = Vec2(x, home_.y) + sway * std::sin(phase);
    transform().rotation = tilt * std::cos(phase);
}

}  // namespace lark
