/*
 * Draws a laid-out text as glyph quads from a distance field, and its inline pictures as sprites.
 * All outlines come first, then all faces, then the pictures, so that no letter's outline covers
 * its neighbour's face. Each letter is drawn in a space of its own, measured in ems from its pen,
 * which is also where the arch is applied. The layout must be up to date, since letters and
 * placements are read by the same index.
 */
#include "engine/text/text_painter.h"

#include "engine/render/shapes.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"

namespace lark {
namespace {

/// Ems above the baseline between which a gradient runs.
constexpr float kShadeBottom = 0.02f;
constexpr float kShadeTop = 0.58f;

// Lives for one PaintText call: it refers to the list, layout, look and transform, and copies only
// the colours.
class TextPainter {
public:
    TextPainter(DrawList& list, const TextLayout& layout, const TextLook& look, const Affine& transform,
                const TextColors& colors)
        : list_(list), layout_(layout), look_(look), transform_(transform), face_(colors.face), tint_(colors.tint) {}

    // `drop` lowers the outline by that many ems. The face's alpha counts twice: at 0.5 the
    // outline keeps a quarter of its own.
    void Outline(size_t index, float drop) {
        if (layout_.letters()[index].picture) return;
        // Two outlines and the face overlap: without this a fading text would darken.
        const Color color = look_.outlineColor.WithAlpha(look_.outlineColor.a * tint_.a * face_.a * face_.a);
        Glyph(index, look_.outline, drop, color, Color::White());
    }

    // A colour from a tag replaces the face colour but still fades with it, and white as its shade
    // leaves out the gradient.
    void Face(size_t index) {
        const Letter& letter = layout_.letters()[index];
        if (letter.picture) return;
        const Color color = letter.color ? letter.color->WithAlpha(letter.color->a * face_.a) : face_;
        Glyph(index, look_.weight, 0, color, letter.color ? Color::White() : look_.shade);
    }

    void Picture(size_t index) {
        const Sprite picture = layout_.letters()[index].picture;
        if (!picture) return;
        const TextLayout::Placed& placed = layout_.placed()[index];
        // Dividing by the size turns the placed width back into ems. The picture is centred on
        // half the height of capitals, as the text beside it is.
        const Vec2 size{placed.width / placed.size, TextLayout::kPictureHeight};
        Shapes(list_, EmSpace(placed), {tint_.WithAlpha(tint_.a * face_.a)})
            .Stretched(picture, Rect::Around({size.x / 2, Font::kCapHeight / 2}, size));
    }

private:
    /// The space in which the letter's pen is the origin and its em the unit.
    Affine EmSpace(const TextLayout::Placed& placed) const {
        if (look_.arch == 0) return transform_ * Affine::From(placed.pen, 0, Vec2(placed.size));
        const Vec2 middle = layout_.bounds().Centre();
        const Vec2 offset = placed.pen - middle;
        // The distance along the line becomes an arc. With a radius of 500, a letter whose middle
        // lies 100 to the right turns 0.2 radians, about 11.5 degrees clockwise. The circle's
        // centre lies `arch` below the middle of the text, and a letter's height is added to the
        // radius, so upper lines follow a wider circle. A negative radius puts the centre above
        // and bends the ends upwards.
        const float degrees = -Degrees((offset.x + placed.width / 2) / look_.arch);
        return transform_ * Affine::From(middle - Vec2(0, look_.arch), degrees, Vec2(1)) *
               Affine::From({-placed.width / 2, look_.arch + offset.y}, 0, Vec2(placed.size));
    }

    void Glyph(size_t index, float stroke, float drop, Color color, Color shade) {
        const Letter& letter = layout_.letters()[index];
        // Pictures have character 0 and so leave here along with the blanks.
        if (letter.character <= ' ') return;
        const Font::Glyph& glyph = Font::Main().GlyphOf(letter.character);
        const Affine space = EmSpace(layout_.placed()[index]) * Affine{.origin = {0, -drop}};
        const float pixelsPerEm = list_.PixelsPerUnit(space);
        if (!glyph.page || pixelsPerEm < 1) return;

        // The edge blurs over one pixel, which must still lie within the field.
        const float pixel = 1 / pixelsPerEm;
        // The stroke is centred on the edge, so only half of it lies outside the letter.
        const float wanted = (stroke + (letter.bold ? TextLayout::kBoldWeight : 0)) / 2;
        const float growth = std::min(wanted, Font::kReach - pixel / 2);
        const float slope = 2 * Font::kReach * pixelsPerEm;
        // Taken as a factor and an offset, the pair turns a field value of 0.5 into 0.5 + growth *
        // pixelsPerEm: half covered at the letter's edge without growth, and one more for each
        // pixel of growth.
        const DrawList::Fill fill{platform::Shading::DistanceField,
                                  glyph.page->Use(),
                                  {slope, 0.5f - slope / 2 + growth * pixelsPerEm},
                                  color * tint_};

        // Trims the part of the field that neither the growth nor the blurred edge reaches. The
        // amount is never positive, so the quad stays inside the field.
        const Rect rect = glyph.field.Grown(Vec2(std::min(0.f, growth + pixel - Font::kReach)));
        // Texture position and shade both follow from the place in the glyph, so a quad cut into
        // bands shows the same picture as a whole one.
        const auto corner = [&](float x, float y) {
            return DrawList::Corner{{x, y},
                                    glyph.uv.At((Vec2(x, y) - glyph.field.min) / glyph.field.Size()),
                                    Lerp(shade, Color::White(), InverseLerp(kShadeBottom, kShadeTop, y))};
        };
        // Cuts the band to the glyph and drops it if nothing is left, as with the top band of a
        // glyph that ends below kShadeTop.
        const auto band = [&](float bottom, float top) {
            bottom = std::max(bottom, rect.min.y);
            top = std::min(top, rect.max.y);
            if (top <= bottom) return;
            list_.Add(std::array{corner(rect.min.x, bottom), corner(rect.max.x, bottom), corner(rect.max.x, top),
                                 corner(rect.min.x, top)},
                      space, fill);
        };
        // Without a gradient one quad is enough. Otherwise the glyph is cut where the gradient
        // starts and ends, because colours run evenly between the corners of a quad.
        if (shade == Color::White()) return band(rect.min.y, rect.max.y);
        band(rect.min.y, kShadeBottom);
        band(kShadeBottom, kShadeTop);
        band(kShadeTop, rect.max.y);
    }

    DrawList& list_;
    const TextLayout& layout_;
    const TextLook& look_;
    const Affine& transform_;
    Color face_;
    Color tint_;
};

}  // namespace

// A count beyond the end draws everything. A smaller one leaves the letters where the full layout
// put them, so text can appear letter by letter without moving.
void PaintText(DrawList& list, const TextLayout& layout, const TextLook& look, const Affine& transform,
               const TextColors& colors, size_t letterCount) {
    const size_t count = std::min(letterCount, layout.letters().size());
    // An empty text must leave here, as the next line reads the first placement.
    if (count == 0 || colors.tint.a * colors.face.a <= 0) return;
    // A margin for what sticks out of the bounds: an em for outlines and tall glyphs, and half the
    // width for ends that an arch bends away.
    const float overhang = layout.placed()[0].size + (look.arch == 0 ? 0 : layout.bounds().Size().x / 2);
    if (!list.Shows(layout.bounds().Grown(Vec2(overhang)), transform)) return;

    TextPainter painter(list, layout, look, transform, colors);
    // The lowered outline goes first, so that the letter's plain outline lies over it.
    for (size_t i = 0; look.outline > 0 && i < count; ++i) {
        if (look.lip != 0) painter.Outline(i, look.lip);
        painter.Outline(i, 0);
    }
    for (size_t i = 0; i < count; ++i) painter.Face(i);
    for (size_t i = 0; i < count; ++i) painter.Picture(i);
}

}  // namespace lark
