/*
 * Converts colours between channels and hue, saturation and brightness, and blends them in the
 * latter form. Hues are stored in turns but worked on in degrees.
 */
#include "core/hsb_color.h"

#include <fmt/format.h>

#include "engine/math/vector.h"

namespace lark {

HSBColor HSBColor::FromColor(const Color& color) {
    const auto [min, max] = std::minmax({color.r, color.g, color.b});
    // Black leaves here, before the division by `max` below.
    if (max <= 0) return {0, 0, 0, color.a};
    const float span = max - min;
    if (span == 0) return {0, 0, max, color.a};

    // The strongest channel sets the base angle, the other two the offset from it. For (1, 0, 0.5)
    // red leads: (0 - 0.5) / 1 * 60 = -30, which `Repeat` turns into 330.
    const float degrees = color.g == max   ? (color.b - color.r) / span * 60 + 120
                          : color.b == max ? (color.r - color.g) / span * 60 + 240
                                           : (color.g - color.b) / span * 60;
    return {Repeat(degrees, 360) / 360, span / max, max, color.a};
}

Color HSBColor::ToColor() const {
    if (s != 0 && h > 1) return Color::Black().WithAlpha(a);
    // A channel is full within 60 degrees of its own hue, and falls to its least over the next 60.
    const auto channel = [this](float ownHue) {
        // The shorter way round between the two hues, 0 to 180 degrees. For hue 0 and the green
        // channel: 0 - 120 + 180 = 60, and |60 - 180| = 120, so green is at its least, b - b * s.
        const float distance = std::abs(Repeat(h * 360 - ownHue + 180, 360) - 180);
        return Clamp01(b - b * s * InverseLerp(60, 120, distance));
    };
    return {channel(0), channel(120), channel(240), a};
}

HSBColor HSBColor::Lerp(const HSBColor& from, const HSBColor& to, float t) {
    t = Clamp01(t);
    HSBColor blend{Repeat(LerpAngle(from.h * 360, to.h * 360, t), 360) / 360, lark::Lerp(from.s, to.s, t),
                   lark::Lerp(from.b, to.b, t), lark::Lerp(from.a, to.a, t)};
    // Black is tested before grey because `FromColor` gives it no saturation either. It takes the
    // saturation too, or a fade from black to red would pass through greyish tones.
    if (from.b == 0 || to.b == 0) {
        const HSBColor& lit = from.b == 0 ? to : from;
        blend.h = lit.h;
        blend.s = lit.s;
    } else if (from.s == 0 || to.s == 0) {
        blend.h = from.s == 0 ? to.h : from.h;
    }
    return blend;
}

std::string HSBColor::ToString() const {
    return fmt::format("H:{} S:{} B:{} A:{}", h, s, b, a);
}

}  // namespace lark
