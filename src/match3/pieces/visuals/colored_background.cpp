#include "match3/pieces/visuals/colored_background.h"

#include "engine/animation/tween.h"
#include "engine/render/drawable.h"
#include "engine/scene/description.h"

namespace lark {

void ColoredBackground::Describe(Description<ColoredBackground>& type) {
    type.Field("emptyColor", &ColoredBackground::emptyColor).Field("delay", &ColoredBackground::delay);
}

void ColoredBackground::SetTargetColor(Color color, float power) {
    if (!main) return;
    main->StopSequences();
    main->StartSequence(main->FadeTo(Lerp(main->emptyColor, color, Clamp01(power))));
}

Sequence ColoredBackground::FadeTo(Color targetColor) {
    const Handle image(Require<Drawable>());
    const Color from = image->color;
    co_await Tween({.seconds = delay, .timebase = Timebase::Real},
                   [&](float t) { image->color = Lerp(from, targetColor, t); });
}

}  // namespace lark
