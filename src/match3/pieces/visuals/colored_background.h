#pragma once

#include "core/main_instance.h"
#include "engine/math/color.h"
#include "engine/render/drawable.h"

namespace lark {

/// Tints the picture behind the board with the colour of the chain that is being drawn.
class ColoredBackground final : public MainInstance<ColoredBackground> {
public:
    static void Describe(Description<ColoredBackground>& type);

    /// `power` runs from 0 for `emptyColor` to 1 for the whole colour.
    static void SetTargetColor(Color color, float power);
    static void SetEmpty() { SetTargetColor({}, 0); }

    Color emptyColor;
    float delay = 0.3f;  ///< Real seconds that a change takes.
    // A change runs from the one to the other.
    Color currentColor;
    Color targetColor;
    /// Real time of the last change.
    double actionTime = 0;

private:
    void OnCreate() override;
    void OnFrame() override;

    Handle<Drawable> image;
};

}  // namespace lark
