#pragma once

#include "engine/math/affine.h"
#include "engine/math/color.h"

namespace lark {

class DrawList;
class TextLayout;

/// Lengths are ems; widths are those of a stroke centred on the edge of the letter.
struct TextLook {
    Color shade;  ///< Multiplies the face towards the baseline, for a gradient.
    Color outlineColor;
    float weight = 0;
    float outline = 0;
    float lip = 0;   ///< How far a second outline drops below the first.
    float arch = 0;  ///< The radius, in units, of the circle that the lines bend over; 0 for straight lines.
};

struct TextColors {
    Color face;  ///< Its alpha fades the whole text.
    Color tint;  ///< Multiplies faces, outlines and pictures.
};

/// Draws the first `letterCount` letters of a layout.
void PaintText(DrawList& list, const TextLayout& layout, const TextLook& look, const Affine& transform,
               const TextColors& colors, size_t letterCount);

}  // namespace lark
