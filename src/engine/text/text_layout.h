#pragma once

#include <span>
#include <string>

#include "engine/text/rich_text.h"

namespace lark {

/// All that decides where the letters of a text go.
struct TextFormat {
    enum class Align { Left, Centre, Right };
    enum class VerticalAlign { Bottom, Middle, Top };

    float size = 40;          ///< Units to the em.
    float minScale = 1;       ///< How far a text that does not fit may shrink.
    float spacing = 0;        ///< Ems added between letters.
    float lineHeight = 1.2f;  ///< Ems.
    Align align = Align::Centre;
    VerticalAlign valign = VerticalAlign::Middle;
    bool wrap = true;
    bool literal = false;  ///< Shows tags as they are written.

    bool operator==(const TextFormat&) const = default;
};

/// Places the letters of a text in a rectangle. A side of no length sets no limit.
class TextLayout {
public:
    struct Placed {
        Vec2 pen{};       ///< On the baseline.
        float size = 0;   ///< Units to the em.
        float width = 0;  ///< Units.
    };

    /// An inline picture is this many ems high.
    static constexpr float kPictureHeight = 1.15f;
    /// Ems that bold adds to the width of a stroke.
    static constexpr float kBoldWeight = 0.04f;

    /// Does nothing when nothing has changed since the last call.
    void Update(std::string_view text, const TextFormat& format, const Rect& rect);
    /// The room that the text takes at its full size, wrapped at `width` unless that is 0.
    Vec2 Measure(float width) const;

    std::span<const Letter> letters() const { return letters_; }
    /// One for each letter.
    std::span<const Placed> placed() const { return placed_; }
    /// Around all the lines.
    const Rect& bounds() const { return bounds_; }

private:
    /// Lengths are ems of the text's size.
    struct Line {
        size_t end = 0;  ///< The first letter of the next line.
        float width = 0;
        float scale = 0;  ///< Of its tallest letter.
        bool splitsWord = false;
    };
    struct Block {
        Vec2 size{};
        bool splitsWord = false;
    };

    void Read();
    Line LineFrom(size_t first, float width) const;
    Block MeasureBlock(float width) const;
    /// The width to wrap at, in ems.
    float WrapWidth(float width, float size) const;
    float FittingSize() const;
    void Place();

    std::string text_;
    TextFormat format_;
    Rect rect_;
    std::vector<Letter> letters_;
    std::vector<float> advances_;  ///< Ems of the text's size.
    std::vector<Placed> placed_;
    Rect bounds_;
};

}  // namespace lark
