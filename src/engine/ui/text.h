#pragma once

#include "engine/render/drawable.h"
#include "engine/text/text_layout.h"
#include "engine/text/text_painter.h"

namespace lark {

/// Words in its object's rectangle, in the world or in an interface. Sizes are art units. `color` is that of the
/// letters' faces; its alpha fades the outline too.
class Text : public Drawable {
public:
    static void Describe(Description<Text>& type);

    void Draw(DrawList& list, const DrawState& state) override;
    /// "_OutlineColor" is that of `look`.
    void SetColor(std::string_view name, Color value) override;

    /// The room that the text takes at its full size, wrapped at `width` unless that is 0. In the object's axes.
    Vec2 PreferredSize(float width = 0) const;
    /// Around the lines as they are shown, in the object's axes.
    Rect ShownRect() const;
    /// Characters and pictures, without the tags.
    int LetterCount() const;
    /// Where a letter begins on its baseline, in the object's axes.
    Vec2 LetterPosition(int index) const;

    std::string text;
    TextFormat format{.minScale = 0.5f};
    TextLook look;
    /// How many letters are shown, for typing; all when negative. The others keep their places.
    int reveal = -1;

private:
    const TextLayout& LaidOut(const Rect& rect, float artUnit) const;
    const TextLayout& LaidOut() const;

    mutable TextLayout layout_;
};

}  // namespace lark
