/*
 * Fades a picture from one colour to another in real time, started by static calls that act on the
 * main instance.
 */
#include "match3/pieces/visuals/colored_background.h"

#include "engine/render/drawable.h"
#include "engine/scene/description.h"
#include "engine/sequence/time.h"

namespace lark {

void ColoredBackground::Describe(Description<ColoredBackground>& type) {
    type.Field("emptyColor", &ColoredBackground::emptyColor).Field("delay", &ColoredBackground::delay);
}

void ColoredBackground::OnCreate() {
    image = Require<Drawable>();
    // Until the first change, the picture keeps the colour that it was drawn with.
    currentColor = targetColor = image->color;
}

void ColoredBackground::SetTargetColor(Color color, float power) {
    if (!main) return;
    // Starting from the colour now on screen lets a change that comes in the middle of a fade go
    // on without a jump.
    main->currentColor = main->image->color;
    main->targetColor = Lerp(main->emptyColor, color, Clamp01(power));
    main->actionTime = Time::RealNow();
}

void ColoredBackground::OnFrame() {
    const double elapsed = Time::RealNow() - actionTime;
    // With a delay of 0.3, the blend is halfway after 0.15 s. A delay of 0 goes straight to the
    // target and never divides.
    image->color = elapsed < delay ? Lerp(currentColor, targetColor, static_cast<float>(elapsed / delay)) : targetColor;
}

}  // namespace lark
