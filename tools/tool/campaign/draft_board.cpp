/*
 * Draws a draft's board as rows of text with one entry a cell. Several passes add symbols to one
 * shared map: first the figures, then teleports and ends, then generators. The order of the passes
 * is the order in which the symbols of a cell are joined with a plus sign. DrawRows prints the
 * finished map, so it must come last; DrawSigns uses the same printer for walls and arrows.
 */
#include "tool/campaign/draft_board.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "tool/level_drawing.h"

namespace lark::tool {
namespace {

using Asks = Motif::Asks;
/// The symbols in each cell that has any.
using Marks = std::map<int2, std::vector<std::string>>;

/// An arrow takes several bytes.
size_t CountLetters(std::string_view text) {
    // Skips the continuation bytes of UTF-8, so that the three bytes of an arrow count as one
    // letter and the columns line up.
    return std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; });
}

/// In tidy columns.
std::string DrawRows(const Shape& shape, const Marks& marks, std::string_view indent) {
    const auto textAt = [&](int2 cell) {
        const auto found = marks.find(cell);
        return found != marks.end() ? fmt::to_string(fmt::join(found->second, "+")) : shape.Has(cell) ? "." : "#";
    };
    // The loop below passes over holes, so a column of nothing but holes keeps this width of 1,
    // enough for its `#`.
    std::vector<size_t> widths(shape.width(), 1);
    for (const int2 cell : shape.Cells()) widths[cell.x] = std::max(widths[cell.x], CountLetters(textAt(cell)));

    std::string text;
    for (int y = shape.height() - 1; y >= 0; --y) {
        text += indent;
        for (int x = 0; x < shape.width(); ++x) text += fmt::format("{:{}} ", textAt({x, y}), widths[x]);
        text.erase(text.find_last_not_of(' ') + 1) += '\n';
    }
    return text;
}

/// Empty for a single layer.
std::string Thickness(const Motif& motif, char letter, int weight) {
    const int drawnGrade = std::isdigit(letter) ? letter - '1' : 0;
    // Weight adds one grade at most, but takes off as many as it lies below zero. With layers from
    // 1 to 3, the letter 2 gives 2 at weight 0, 3 at weight 3, and no number at weight -2. Letters
    // that are no digits, such as the star, start from grade 0.
    const int grade = std::max(drawnGrade + std::min(weight, 1), 0);
    const int number = std::min(motif.thickness.least + grade * motif.thickness.step, motif.thickness.most);
    return number > 1 ? std::to_string(number) : "";
}

void MarkFigure(const Draft& draft, const Layout::Figure& figure, Marks& marks) {
    const Motif& motif = *figure.motif;
    std::map<int2, size_t> colorsByPair;
    for (const Layout::Stitch& stitch : figure.stitches) {
        std::vector<std::string>& cell = marks[stitch.cell];
        const std::string thickness = Thickness(motif, stitch.letter, draft.weight);
        if (motif.symbol.empty()) {
            // A motif with only a big symbol puts it on the star and `_` on the rest of the
            // pattern. A palette is written PAL4, or PAL5 from weight 1 up.
            cell.push_back(stitch.isBigPiece() ? std::string(motif.bigSymbol) + thickness : "_");
            continue;
        }

        // A piece has the colour of its mirror image.
        const int2 pair{std::min(stitch.cell.x, draft.layout.shape.width() - 1 - stitch.cell.x), stitch.cell.y};
        // A new pair takes the next colour, starting over after colorCount() of them. A known pair
        // keeps its colour, because emplace leaves an existing entry alone. On a board 9 wide,
        // columns 2 and 6 of a row make one pair.
        const size_t color = colorsByPair.emplace(pair, colorsByPair.size() % draft.colorCount()).first->second;
        const std::string_view letter = motif.isColored ? kColorLetters.substr(color, 1) : "";
        cell.push_back(fmt::format("{}{}{}", motif.symbol, letter, thickness));

        // A coloured block that the legend does not call solid gets its colour letter once more,
        // as an entry of its own in the cell.
        const bool showsItsChip = motif.place == Motif::Place::Block && !Legend::Shared().Get(motif.symbol).isSolid;
        if (motif.isColored && showsItsChip) cell.emplace_back(letter);
        if (stitch.isBigPiece()) cell.emplace_back(motif.bigSymbol);
    }
}

void MarkRoutes(const Draft& draft, Marks& marks) {
    const Shape& shape = draft.layout.shape;
    const auto asks = [&](Asks what) { return std::ranges::count(draft.brief.motifs, what, &Motif::asks) > 0; };
    for (const int2 cell : shape.Cells()) {
        if (const int link = shape.TeleportFrom(cell)) marks[cell].push_back(fmt::format("TP{}", link));
        if (const int link = shape.TeleportTo(cell)) marks[cell].push_back(fmt::format("@{}", link));
        if (!shape.IsEnd(cell)) continue;
        if (asks(Asks::Delivery) || asks(Asks::Windfall)) marks[cell].emplace_back("HD");
        if (asks(Asks::Flood)) marks[cell].emplace_back("GEN");
    }
}

/// False when those that every board has will do, at the top of each column.
bool MarkGenerators(const Draft& draft, Marks& marks) {
    const Shape& shape = draft.layout.shape;
    const auto special =
        std::ranges::find_if(draft.brief.motifs, [](const Motif* each) { return !each->generator.empty(); });
    const bool hasSpecial = special != draft.brief.motifs.end();
    // Arrows too call for generators at the shape's own sources. Once this returns true,
    // SlotsElement writes the attribute that turns off the usual ones, so the ordinary sources
    // have to be marked below as well.
    if (!hasSpecial && !shape.HasAnyOf(Shape::kArrows)) return false;

    for (const int2 cell : shape.Cells()) {
        // Doubling keeps the test in whole numbers for odd and even widths: the middle is columns
        // 3 to 5 on a board 9 wide, and columns 2 to 5 on one 8 wide.
        const bool isNearMiddle = std::abs(2 * cell.x + 1 - shape.width()) <= 3;
        if (shape.IsSource(cell)) marks[cell].emplace_back(hasSpecial && isNearMiddle ? (*special)->generator : "GEN");
    }
    return true;
}

}  // namespace

std::string SlotsElement(const Draft& draft) {
    Marks marks;
    for (const Layout::Figure& figure : draft.layout.figures) MarkFigure(draft, figure, marks);
    MarkRoutes(draft, marks);
    const std::string_view generators = MarkGenerators(draft, marks) ? " generators=\"none\"" : "";
    return fmt::format("  <slots{}>\n{}  </slots>\n", generators, DrawRows(draft.layout.shape, marks, "    "));
}

std::string DrawSigns(const Shape& shape) {
    const std::map<char, std::string> signs{{'^', "↑"}, {'<', "←"}, {'>', "→"}, {'v', "↓"},
                                            {'|', "|"}, {'_', "_"}, {'L', "|_"}};
    Marks marks;
    for (const int2 cell : shape.Cells()) {
        if (signs.contains(shape[cell])) marks[cell] = {signs.at(shape[cell])};
    }
    return DrawRows(shape, marks, "      ");
}

}  // namespace lark::tool
