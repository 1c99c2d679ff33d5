#pragma once

#include "engine/render/painted.h"
#include "engine/render/sprite.h"

namespace lark {

/// Fills its object's rectangle with a sprite, or without one with a flat colour. An object that has no rectangle
/// shows the sprite at its own size.
class Image : public Painted {
public:
    enum class Mode {
        Stretch,  ///< A sprite that has borders keeps them, as a nine-slice.
        Fit,      ///< As large as fits, in the sprite's own shape.
        Cover,    ///< In the sprite's own shape, cut off where it would stick out.
        Tile,
    };
    /// The way in which the picture grows with `fillAmount`. The round ones start at the top.
    enum class Fill { None, Right, Left, Up, Down, Clockwise, CounterClockwise };

    static void Describe(Description<Image>& type);

    void Draw(DrawList& list, const DrawState& state) override;

    /// The sprite's own size, in the object's axes.
    Vec2 PreferredSize() const;
    /// The part of the object's rectangle that the whole picture takes.
    Rect ShownRect() const;

    Sprite sprite;
    Mode mode = Mode::Stretch;
    float artScale = 1;  ///< Of a nine-slice's borders, and of tiles.
    Fill fill = Fill::None;
    float fillAmount = 1;

private:
    Rect Frame(const Rect& rect, float artUnit) const;
    /// Where the sprite's box goes.
    Rect Picture(const Rect& frame) const;
    Rect Filled(const Rect& rect) const;
};

}  // namespace lark
