#pragma once

#include "engine/scene/component.h"

namespace lark {

class Drawable;

/// Swings its object about the pose it starts in, each channel that is switched on by a sine of time:
/// `<LinearAnimatior posY="true" posYampl="12" posYfreq="3"/>`. Frequencies are radians a second.
class LinearAnimatior final : public Component {
public:
    static void Describe(Description<LinearAnimatior>& type);

    /// Counts from its own start instead of the game's, so that copies fall out of step.
    bool localTime = false;
    bool realTime = true;

    bool rotZ = false;
    float rotZampl = 0;  ///< Degrees.
    float rotZfreq = 0;
    float rotZphase = 0;     ///< Seconds.
    float rotZvelocity = 0;  ///< Degrees a second.

    bool sizeX = false;
    float sizeXampl = 0;
    float sizeXfreq = 0;
    bool sizeY = false;
    float sizeYampl = 0;
    float sizeYfreq = 0;

    bool posX = false;
    float posXampl = 0;
    float posXfreq = 0;
    float posXphase = 0;  ///< Radians.
    bool posY = false;
    float posYampl = 0;
    float posYfreq = 0;
    float posYphase = 0;

    bool alpha = false;
    float alphaAmpl = 0;
    float alphaFreq = 0;
    float alphaPhase = 0;  ///< Seconds.

    // The pose it swings about, taken when it starts.
    float rotZoffset = 0;
    float sizeXoffset = 1;
    float sizeYoffset = 1;
    float posXoffset = 0;
    float posYoffset = 0;
    float alphaOffset = 1;

    void OnStart() override;
    void OnFrame() override;

private:
    Handle<Drawable> spriteRenderer_;
    Handle<Drawable> graphic_;
    double elapsed_ = 0;
};

}  // namespace lark
