/*
 * Lays the motifs of a brief on a board, one after another. Arrange collects the patterns whose
 * family suits a motif, LayInView tries them in random order, and Stamp tests one of them at one
 * height against the figures already laid. Motifs that come earlier in the brief therefore claim
 * their cells first. Nothing is moved afterwards: when a motif finds no room, the whole layout is
 * given up.
 */
#include "tool/campaign/layout.h"

#include <algorithm>

#include "engine/scene/markup.h"
#include "platform/random.h"

namespace lark::tool {
namespace {

using Stitches = std::vector<Layout::Stitch>;

/// Of a pile, once it is cut to the board.
constexpr float kLeastShareKept = 0.7f;
/// Of the cells in view, for the pieces that can't be swapped or matched.
constexpr float kMostShareObstructed = 0.3f;

bool LiesOnBottom(const Drawing& pattern) {
    return pattern.family == "pile" || pattern.family == "sump";
}

/// Nothing when it can't stand in the middle of such a board.
std::optional<Drawing> FitToWidth(Drawing pattern, int boardWidth) {
    if (pattern.width() % 2 == boardWidth % 2) return pattern;
    // An odd pattern is widened for an even board by doubling its middle column, so 12321 becomes
    // 123321. An even one has no middle column to double, and doubling could turn one star into
    // two big pieces.
    if (pattern.width() % 2 == 0 || pattern.HasAnyOf("*")) return std::nullopt;
    for (std::string& row : pattern.rows) row.insert(row.size() / 2, 1, row[row.size() / 2]);
    return pattern;
}

/// The rows that a pattern's lowest may lie in, the best first.
std::vector<int> RowsFor(const Drawing& pattern, int rowsInView) {
    if (LiesOnBottom(pattern)) return {0, 1};
    const int highest = rowsInView - pattern.height();
    if (pattern.family == "drop") return {highest - 2, highest - 1, highest - 3};
    // With 9 rows in view and a pattern 3 high, these are rows 3, 4, 2 and 5. Where the view is
    // tight some of them push drawn cells off the board, and Stamp turns those down.
    return {highest / 2, highest / 2 + 1, highest / 2 - 1, highest / 2 + 2};
}

bool MayShareCell(const Motif& first, const Motif& second) {
    // A block would hide the floor, and keep every match off it.
    const auto isChipOnFloor = [](const Motif& over, const Motif& under) {
        return over.place == Motif::Place::Chip && under.place == Motif::Place::Floor;
    };
    // So glass may lie under chips and under coloured blocks such as bubbles, but not under ice.
    return isChipOnFloor(first, second) || isChipOnFloor(second, first) ||
           (first.isColored && second.place == Motif::Place::Floor) ||
           (second.isColored && first.place == Motif::Place::Floor);
}

bool IsFreeFor(const Motif& motif, int2 cell, const Layout& layout) {
    const Shape& shape = layout.shape;
    // A block on such a cell would stand in the way of the chips that come through it.
    const bool chokesFlow = shape.IsSource(cell) || shape.TeleportFrom(cell) > 0 || shape.TeleportTo(cell) > 0;
    if (!shape.CanBeMatched(cell) || (motif.place == Motif::Place::Block && chokesFlow)) return false;
    return std::ranges::all_of(layout.figures, [&](const Layout::Figure& figure) {
        return MayShareCell(motif, *figure.motif) ||
               std::ranges::count(figure.stitches, cell, &Layout::Stitch::cell) == 0;
    });
}

/// Empty when it does not fit there.
Stitches Stamp(const Motif& motif, const Drawing& pattern, int row, const Layout& layout) {
    const Shape& shape = layout.shape;
    // FitToWidth has made both widths odd or both even, so the halving is exact: a pattern 6 wide
    // starts at column 1 of a board 8 wide.
    const int2 origin{(shape.width() - pattern.width()) / 2, row};
    Stitches stitches;
    float drawn = 0;
    for (const int2 cell : pattern.Cells()) {
        if (pattern[cell] == Drawing::kBlank) continue;
        ++drawn;
        // A cell that misses the board is left out but has been counted, which lowers the share
        // kept. A cell that is taken or unsuitable rejects the whole place at once, even for a
        // pile.
        if (!shape.Has(origin + cell)) continue;
        if (!IsFreeFor(motif, origin + cell, layout)) return {};
        stitches.push_back({origin + cell, pattern[cell]});
    }
    const auto kept = static_cast<float>(stitches.size());
    const bool isWhole = kept >= drawn * (LiesOnBottom(pattern) ? kLeastShareKept : 1);
    // On a shape of 64 cells, a figure of chips or blocks may take up to 19.
    const bool leavesRoom = motif.place == Motif::Place::Floor || kept <= kMostShareObstructed * shape.Cells().size();
    return isWhole && leavesRoom ? stitches : Stitches{};
}

/// Adds a pattern to the figure, in the view that begins at `lowestRow`.
bool LayInView(Layout::Figure& figure, int lowestRow, const Layout& layout, std::vector<const Drawing*> patterns,
               RandomSource& random) {
    while (!patterns.empty()) {
        const Drawing* choice = random.Pick(patterns);
        // Each pattern gets one try, and the loop ends when none is left.
        std::erase(patterns, choice);
        const std::optional<Drawing> pattern = FitToWidth(*choice, layout.shape.width());
        if (!pattern) continue;

        for (const int row : RowsFor(*pattern, layout.shape.rowsInView())) {
            const Stitches stitches = Stamp(*figure.motif, *pattern, lowestRow + row, layout);
            if (stitches.empty()) continue;
            // In a level with several views, the name from the last view stays.
            figure.pattern = pattern->name;
            figure.stitches.insert(figure.stitches.end(), stitches.begin(), stitches.end());
            return true;
        }
    }
    return false;
}

std::vector<const Drawing*> PatternsFor(const Motif& motif, const Shape& shape, const std::vector<Drawing>& all) {
    const std::vector<std::string_view> families = SplitList(motif.families);
    std::vector<const Drawing*> patterns;
    for (const Drawing& pattern : all) {
        // With arrows on the board, piles and sumps have no bottom they could rely on.
        const bool hasNoBottom = LiesOnBottom(pattern) && shape.HasAnyOf(Shape::kArrows);
        if (std::ranges::count(families, pattern.family) > 0 && !hasNoBottom) patterns.push_back(&pattern);
    }
    return patterns;
}

}  // namespace

int Layout::Figure::CountPieces() const {
    // With 2 stars among 12 stitches the figure counts 2, as the other cells only surround the big
    // pieces. Without stars all 12 count.
    const auto big = std::ranges::count_if(stitches, &Stitch::isBigPiece);
    return static_cast<int>(big > 0 ? big : std::ssize(stitches));
}

std::optional<Layout> Layout::Arrange(const Brief& brief, Shape board, const std::vector<Drawing>& patterns,
                                      RandomSource& random) {
    Layout layout{.shape = std::move(board)};
    const Shape& shape = layout.shape;
    for (const Motif* motif : brief.motifs) {
        Figure figure{.motif = motif};
        // The floor of a deep level has a pattern in each view.
        const int views = motif->place == Motif::Place::Floor ? shape.height() / shape.rowsInView() : 1;
        // A motif without families skips the loop but still gets a figure, with no stitches,
        // because the goals are written from the figures. For a floor, 18 rows with 9 in view make
        // two turns.
        for (int view = 0; view < views && !motif->families.empty(); ++view) {
            const int lowestRow = view * shape.rowsInView();
            if (!LayInView(figure, lowestRow, layout, PatternsFor(*motif, shape, patterns), random)) return {};
        }
        layout.figures.push_back(std::move(figure));
    }
    return layout;
}

bool Layout::HasBlocks() const {
    return std::ranges::any_of(figures, [](const Figure& each) { return each.motif->place == Motif::Place::Block; });
}

}  // namespace lark::tool
