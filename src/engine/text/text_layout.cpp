/*
 * Reads a text into letters and gives each one a pen position inside a rectangle. Letters and
 * their advances are made anew only when the text or format changes; a new rectangle only places
 * them again. Measuring, fitting and placing all break lines through the same routine, so they
 * agree on where lines end. Lengths stay in ems of the text's size until the last step, so trying
 * another size only means wrapping at another width.
 */
#include "engine/text/text_layout.h"

#include <limits>

#include "engine/text/font.h"

namespace lark {
namespace {

constexpr float kNoLimit = std::numeric_limits<float>::infinity();
/// Units by which a text may overrun, so that one given exactly its measured width does not wrap on a rounding.
constexpr float kSlack = 0.05f;
// Each step halves the interval, so seven leave 1/128 of it: between sizes 20 and 40 that is about
// 0.16 units.
constexpr int kFittingSteps = 7;

bool IsBlank(const Letter& letter) {
    return letter.character == ' ' || letter.character == '\n';
}

// In ems of the letter's own size, before spacing and scale. A picture of 200 by 100 keeps its
// shape and advances 2 * 1.15 = 2.3 ems. Before a blank, a picture or the end, '|' stands in as
// the neighbour.
float AdvanceOf(const Letter& letter, const Letter* next) {
    if (letter.picture) {
        const Vec2 size = letter.picture.box().Size();
        return TextLayout::kPictureHeight * size.x / size.y;
    }
    if (letter.character == '\n') return 0;
    const bool kerns = next && !next->picture && !IsBlank(*next);
    return Font::Main().Advance(letter.character, kerns ? next->character : '|') +
           (letter.bold ? TextLayout::kBoldWeight : 0);
}

}  // namespace

void TextLayout::Update(std::string_view text, const TextFormat& format, const Rect& rect) {
    const bool sameLetters = text == text_ && format == format_;
    if (sameLetters && rect == rect_) return;
    rect_ = rect;
    if (!sameLetters) {
        text_ = text;
        format_ = format;
        Read();
    }
    Place();
}

// Uses the letters of the last Update, and the format's size even where Place has shrunk the text.
Vec2 TextLayout::Measure(float width) const {
    return MeasureBlock(WrapWidth(width, format_.size)).size * format_.size;
}

void TextLayout::Read() {
    format_.literal ? ReadPlainText(text_, letters_) : ReadRichText(text_, format_.size, letters_);
    for (Letter& letter : letters_) {
        // Skips 0, which marks a picture, and the blanks, which LineFrom must still recognise.
        if (letter.character > ' ') letter.character = Font::Main().Printable(letter.character);
    }
    advances_.clear();
    for (size_t i = 0; i < letters_.size(); ++i) {
        const Letter* next = i + 1 < letters_.size() ? &letters_[i + 1] : nullptr;
        // Spacing shrinks with the letter: an advance of 0.5 with spacing 0.1 at scale 0.6 gives
        // 0.36.
        advances_.push_back((AdvanceOf(letters_[i], next) + format_.spacing) * letters_[i].scale);
    }
}

// Takes letters until one would cross `width`, then goes back to the last word end if there is
// one. The first letter is accepted however wide it is, so a line is never empty and callers that
// loop over lines come to an end.
TextLayout::Line TextLayout::LineFrom(size_t first, float width) const {
    Line line{first};
    std::optional<Line> wholeWords;
    float pen = 0;
    for (size_t i = first; i < letters_.size(); ++i) {
        const Letter& letter = letters_[i];
        // The spacing after the last letter does not count towards the line's width.
        const float right = pen + advances_[i] - format_.spacing * letter.scale;
        if (!IsBlank(letter) && right > width && line.width > 0) {
            line.splitsWord = true;
            // `wholeWords` was copied before the flag was set, so only a line cut inside a word
            // reports a split. With letters and spaces of 0.5 em and a limit of 1.8, "ab cd"
            // breaks before 'c': the line ends at index 3 and is 1.0 wide.
            return wholeWords.value_or(line);
        }

        pen += advances_[i];
        line.end = i + 1;
        if (!IsBlank(letter)) line.width = right;
        // A blank counts only at the start, which gives an empty line its height.
        if (!IsBlank(letter) || i == first) line.scale = std::max(line.scale, letter.scale);
        if (letter.character == '\n') break;
        // Spaces at the start are no place to break, as nothing has been shown yet.
        if (line.width > 0 && (letter.character == ' ' || letter.character == '-')) wholeWords = line;
    }
    return line;
}

// An empty text measures zero, and a newline at the very end adds no further line.
TextLayout::Block TextLayout::MeasureBlock(float width) const {
    Block block;
    for (Line line; line.end < letters_.size();) {
        line = LineFrom(line.end, width);
        block.size = {std::max(block.size.x, line.width), block.size.y + line.scale * format_.lineHeight};
        block.splitsWord |= line.splitsWord;
    }
    return block;
}

float TextLayout::WrapWidth(float width, float size) const {
    return format_.wrap && width > 0 ? (width + kSlack) / size : kNoLimit;
}

// Looks for the largest size that fits by bisection. `large` is always a size that failed, while
// `small` either passed or is the minimum, which is returned even if the text does not fit at it.
// A split word counts as not fitting, so text shrinks before its words are broken.
float TextLayout::FittingSize() const {
    const Vec2 room = rect_.Size();
    const auto fits = [&](float size) {
        const Block block = MeasureBlock(WrapWidth(room.x, size));
        // The space above the first line and below the last may stick out.
        const Vec2 taken = (block.size - Vec2(0, format_.lineHeight - 1)) * size - kSlack;
        return !block.splitsWord && (room.x <= 0 || taken.x <= room.x) && (room.y <= 0 || taken.y <= room.y);
    };
    if (format_.minScale >= 1 || fits(format_.size)) return format_.size;

    float small = format_.size * format_.minScale;
    float large = format_.size;
    for (int step = 0; step < kFittingSteps; ++step) {
        const float middle = (small + large) / 2;
        (fits(middle) ? small : large) = middle;
    }
    return small;
}

void TextLayout::Place() {
    const float size = FittingSize();
    const float width = WrapWidth(rect_.Size().x, size);
    const Vec2 blockSize = MeasureBlock(width).size * size;
    // The enumerators count 0, 1, 2 and become 0, 0.5, 1, so their order matters.
    const Vec2 alignment = Vec2(static_cast<int>(format_.align), static_cast<int>(format_.valign)) / 2.f;
    bounds_.min = rect_.min + (rect_.Size() - blockSize) * alignment;
    bounds_.max = bounds_.min + blockSize;

    placed_.clear();
    float top = bounds_.max.y;
    // The number of letters placed is also the index of the next one, so blanks and newlines need
    // an entry too.
    while (placed_.size() < letters_.size()) {
        const Line line = LineFrom(placed_.size(), width);
        // The tallest letter sets the baseline for the whole line, and smaller letters stand on
        // it.
        const float em = line.scale * size;
        // Capitals stand in the middle of their line.
        Vec2 pen{bounds_.min.x + (blockSize.x - line.width * size) * alignment.x,
                 top - (format_.lineHeight + Font::kCapHeight) / 2 * em};
        for (size_t i = placed_.size(); i < line.end; ++i) {
            const float letterSize = letters_[i].scale * size;
            placed_.push_back({pen, letterSize, advances_[i] * size - format_.spacing * letterSize});
            pen.x += advances_[i] * size;
        }
        top -= format_.lineHeight * em;
    }
}

}  // namespace lark
