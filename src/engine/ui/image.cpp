/*
 * Draws a sprite in three steps: the frame is the object's rectangle or the sprite's own box, the
 * picture is where the whole sprite goes in it, and the filled part is what `fillAmount` leaves.
 * Layout queries use the same steps without the fill, so a bar that is filling keeps its reported
 * bounds.
 */
#include "engine/ui/image.h"

#include "engine/render/scene_renderer.h"
#include "engine/render/shapes.h"
#include "engine/scene/description.h"

namespace lark {

void Image::Describe(Description<Image>& type) {
    type.Base<Painted>()
        .Field("sprite", &Image::sprite)
        .Field("mode", &Image::mode)
        .Field("artScale", &Image::artScale)
        .Field("fill", &Image::fill)
        .Field("fillAmount", &Image::fillAmount);
}

void Image::Draw(DrawList& list, const DrawState& state) {
    Shapes shapes(list, state.placement.toWorld, PaintIn(state));
    const Rect frame = Frame(state.placement.rect, state.artUnit);
    const Rect picture = Picture(frame);
    // Cutting to the frame matters for Cover, whose picture is larger. The whole picture is kept
    // for Cropped, so that a partial fill uncovers the sprite instead of squeezing it.
    const Rect shown = Filled(picture.Intersection(frame));
    const float scale = artScale * state.artUnit;

    // A round fill goes before the mode. Angles start at 90, the top, and fall when going
    // clockwise: an amount of 0.25 runs from 90 to 0.
    if ((fill == Fill::Clockwise || fill == Fill::CounterClockwise) && fillAmount < 1) {
        shapes.Sector(sprite, shown, 90, 90 + Clamp01(fillAmount) * (fill == Fill::Clockwise ? -360.f : 360.f));
    } else if (mode == Mode::Tile) {
        shapes.Tiled(sprite, shown, sprite.box().Size() * scale);
    } else if (mode == Mode::Stretch && sprite.HasBorders()) {
        shapes.Sliced(sprite, shown, scale);  // A bar keeps its round end as it fills.
    } else {
        shapes.Cropped(sprite, picture, shown);
    }
}

Vec2 Image::PreferredSize() const {
    return sprite.box().Size() * ArtUnitOf(object());
}

Rect Image::ShownRect() const {
    const Rect frame = Frame(transform().LocalRect(), ArtUnitOf(object()));
    return Picture(frame).Intersection(frame);
}

// Only a rectangle whose corners coincide counts as none; one with a single side of zero is kept.
Rect Image::Frame(const Rect& rect, float artUnit) const {
    return rect.min == rect.max ? Rect{sprite.box().min * artUnit, sprite.box().max * artUnit} : rect;
}

Rect Image::Picture(const Rect& frame) const {
    if (!sprite || (mode != Mode::Fit && mode != Mode::Cover)) return frame;
    // A box of 50 by 50 in a frame of 200 by 100 has ratios 4 and 2. Fit takes 2 and shows 100 by
    // 100; Cover takes 4 and makes 200 by 200, cut to the frame later.
    const Vec2 ratio = frame.Size() / sprite.box().Size();
    const float scale = mode == Mode::Fit ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    return Rect::Around(frame.Centre(), sprite.box().Size() * scale);
}

// The side from which the picture grows stays put: Left at 0.25 keeps the right quarter. Round
// fills return the whole rectangle, since Draw cuts their sector.
Rect Image::Filled(const Rect& rect) const {
    const float amount = Clamp01(fillAmount);
    switch (fill) {
        case Fill::Right: return {rect.min, rect.At({amount, 1})};
        case Fill::Left: return {rect.At({1 - amount, 0}), rect.max};
        case Fill::Up: return {rect.min, rect.At({1, amount})};
        case Fill::Down: return {rect.At({0, 1 - amount}), rect.max};
        default: return rect;
    }
}

}  // namespace lark
