/*
 * Computes each enabled channel afresh at every frame as a starting value plus a sine of time.
 * OnStart records those starting values, and OnFrame adds the swing to them rather than to the
 * present pose, so errors do not pile up. Whatever else writes to an enabled channel is
 * overwritten at the next frame.
 */
#include "app/animators/linear_animatior.h"

#include "core/plugin_extension.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/description.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lark {

using namespace PluginExtension;

void LinearAnimatior::Describe(Description<LinearAnimatior>& type) {
    type.Field("localTime", &LinearAnimatior::localTime)
        .Field("realTime", &LinearAnimatior::realTime)
        .Field("rotZ", &LinearAnimatior::rotZ)
        .Field("rotZampl", &LinearAnimatior::rotZampl)
        .Field("rotZfreq", &LinearAnimatior::rotZfreq)
        .Field("rotZphase", &LinearAnimatior::rotZphase)
        .Field("rotZvelocity", &LinearAnimatior::rotZvelocity)
        .Field("sizeX", &LinearAnimatior::sizeX)
        .Field("sizeXampl", &LinearAnimatior::sizeXampl)
        .Field("sizeXfreq", &LinearAnimatior::sizeXfreq)
        .Field("sizeY", &LinearAnimatior::sizeY)
        .Field("sizeYampl", &LinearAnimatior::sizeYampl)
        .Field("sizeYfreq", &LinearAnimatior::sizeYfreq)
        .Field("posX", &LinearAnimatior::posX)
        .Field("posXampl", &LinearAnimatior::posXampl)
        .Field("posXfreq", &LinearAnimatior::posXfreq)
        .Field("posXphase", &LinearAnimatior::posXphase)
        .Field("posY", &LinearAnimatior::posY)
        .Field("posYampl", &LinearAnimatior::posYampl)
        .Field("posYfreq", &LinearAnimatior::posYfreq)
        .Field("posYphase", &LinearAnimatior::posYphase)
        .Field("alpha", &LinearAnimatior::alpha)
        .Field("alphaAmpl", &LinearAnimatior::alphaAmpl)
        .Field("alphaFreq", &LinearAnimatior::alphaFreq)
        .Field("alphaPhase", &LinearAnimatior::alphaPhase);
}

void LinearAnimatior::OnStart() {
    // Drawables are looked up just this once, so switching alpha on after the start finds nothing
    // to fade.
    if (alpha) {
        spriteRenderer_ = Get<SpriteRenderer>();
        graphic_ = Get<Image>() ? static_cast<Drawable*>(Get<Image>()) : Get<Text>();
    }
    sizeXoffset = transform().scale.x;
    sizeYoffset = transform().scale.y;
    rotZoffset = transform().rotation;
    posXoffset = transform().position.x;
    posYoffset = transform().position.y;
    // With both kinds present, the sprite renderer's alpha is the centre of the swing for both.
    if (const Drawable* shown = spriteRenderer_ ? spriteRenderer_.get() : graphic_.get()) alphaOffset = shown->color.a;
}

void LinearAnimatior::OnFrame() {
    const Timebase timebase = realTime ? Timebase::Real : Timebase::Game;
    elapsed_ += Time::Delta(timebase);
    // Kept in double, since a float would lose the small steps between frames once the clock has
    // run for long.
    const double t = localTime ? elapsed_ : Time::Now(timebase);
    const auto sine = [](double angle) { return static_cast<float>(std::sin(angle)); };

    Transform& pose = transform();
    if (rotZ) {
        // The phase is added to the time before the frequency multiplies it, hence seconds: with a
        // frequency of 2, a phase of 0.5 and an amplitude of 10, time 0 gives sin(1) * 10, about
        // 8.4 degrees. The velocity adds a steady turn on top.
        pose.rotation = rotZoffset + sine(rotZfreq * (rotZphase + t)) * rotZampl + static_cast<float>(rotZvelocity * t);
    }
    if (sizeX) SetLocalScaleX(pose, sizeXoffset + sine(sizeXfreq * t) * sizeXampl);
    if (sizeY) SetLocalScaleY(pose, sizeYoffset + sine(sizeYfreq * t) * sizeYampl);
    // Here the phase is added after the multiplication, hence radians: 1.57 starts the swing at
    // its full amplitude.
    if (posX) SetLocalX(pose, posXoffset + sine(posXphase + posXfreq * t) * posXampl);
    if (posY) SetLocalY(pose, posYoffset + sine(posYphase + posYfreq * t) * posYampl);
    if (alpha) {
        // The drawing clamps the alpha to [0, 1] itself.
        const float a = alphaOffset + sine(alphaFreq * (alphaPhase + t)) * alphaAmpl;
        for (Drawable* shown : {spriteRenderer_.get(), graphic_.get()}) {
            if (shown) SetColorAlpha(*shown, a);
        }
    }
}

}  // namespace lark
