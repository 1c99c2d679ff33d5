/*
 * Holds the fixed table of motifs and finds one by its word. Layout::Arrange uses a row's families
 * and place to lay it, the board drawing turns its symbols, colour and thickness into the text of
 * cells, and the goals are written from its goal, asks and amount. What a row leaves out counts
 * too: it is then a chip, has no number after its symbol, and its goal, if any, gets no
 * parameters. A row without families lays nothing on the board, and a row without a goal adds
 * nothing to the list of goals.
 */
#include "tool/campaign/motifs.h"

#include <algorithm>

namespace lark::tool {
namespace {

using enum Motif::Place;
using enum Motif::Asks;

// The step stays at its default of 1, so at weight 0 the pattern letters 1, 2 and 3 give one, two
// and three layers, and a heavier level can't go beyond three. A single layer is written as the
// bare symbol. Rows with other numbers follow the same order of least, most and step: dynamite's
// 18, 26 and 4 allow 18, 22 and 26.
constexpr Motif::Thickness kLayers{1, 3};

// clang-format off
constexpr Motif kMotifs[] = {
    {.word = "colours", .goal = "ColorCollectionGoal", .asks = Colors, .amount = 30},
    {.word = "score", .goal = "StarsGoal", .asks = Score, .amount = 160},
    {.word = "timer", .goal = "TimerGoal", .asks = Time, .amount = 6},

    {.word = "glass", .symbol = "G", .families = "floor", .place = Floor, .thickness = kLayers, .goal = "GlassGoal"},
    {.word = "dirt", .symbol = "DT", .families = "floor", .place = Floor, .thickness = kLayers, .goal = "DirtGoal"},
    {.word = "carpet", .symbol = "CP", .families = "floor", .place = Floor, .thickness = kLayers,
     .goal = "CarpetGoal", .asks = Amount, .amount = 30},
    {.word = "bears", .symbol = "DT", .families = "bears", .place = Floor, .thickness = kLayers, .bigSymbol = "BEAR",
     .goal = "GummyBearGoal"},
    {.word = "water", .symbol = "WT", .families = "sump", .place = Floor, .prolongsCascades = true},

    {.word = "sandwiches", .symbol = "SW", .families = "dots, pile", .place = Block, .thickness = kLayers,
     .goal = "SandwichGoal"},
    {.word = "jelly", .symbol = "JL", .families = "pile", .place = Block, .thickness = kLayers, .goal = "GellyGoal"},
    {.word = "ice", .symbol = "IC", .families = "pile", .place = Block, .goal = "IceGoal"},
    {.word = "lamps", .symbol = "LP", .families = "dots", .place = Block, .thickness = {1, 2}, .goal = "LampGoal"},
    {.word = "metal", .symbol = "MB", .families = "dots, few", .place = Block, .thickness = {1, 2},
     .goal = "MetalBoxGoal"},
    {.word = "masonry", .symbol = "X", .families = "few", .place = Block},
    {.word = "bubbles", .symbol = "BU", .families = "dots", .place = Block, .thickness = kLayers, .isColored = true,
     .goal = "BubbleGoal"},
    {.word = "locks", .symbol = "LK", .families = "dots", .place = Block, .thickness = kLayers, .isColored = true,
     .goal = "LockGoal"},
    {.word = "gifts", .symbol = "GB", .families = "few", .place = Block, .thickness = {2, 3}, .isColored = true,
     .goal = "GiftBoxGoal"},
    {.word = "palettes", .families = "big", .place = Block, .thickness = {4, 5}, .bigSymbol = "PAL",
     .goal = "PaletteGoal", .asks = Laid},
    {.word = "shells", .families = "big", .place = Block, .bigSymbol = "SHELL",
     .goal = "PearlGoal", .asks = Amount, .amount = 20, .prolongsCascades = true},
    {.word = "safes", .families = "big", .place = Block, .bigSymbol = "SAFE"},

    {.word = "stones", .symbol = "ST", .families = "pile, floor", .goal = "StoneChipGoal", .asks = Laid},
    {.word = "chutes", .generator = "CHUTE", .goal = "StoneChipGoal", .asks = Amount, .amount = 15},
    {.word = "lava", .symbol = "LV", .families = "pile, dots", .goal = "LavaChipGoal"},
    {.word = "paint", .symbol = "PB", .families = "dots", .goal = "PaintBucketGoal"},
    {.word = "dynamite", .symbol = "DY", .families = "dots", .thickness = {18, 26, 4}, .isColored = true,
     .goal = "DynamiteGoal", .asks = Laid},
    {.word = "acorns", .symbol = "IN", .families = "drop", .goal = "IngredientsGoal", .asks = Delivery},
    {.word = "windfall", .symbol = "IN", .families = "drop", .generator = "GIN",
     .goal = "IngredientsGoal", .asks = Windfall, .amount = 4},
    {.word = "flood", .symbol = "LB", .families = "few", .isColored = true,
     .goal = "FloodGoal", .asks = Flood, .amount = 1},

    {.word = "bombs", .symbol = "B", .families = "few"},
    {.word = "tap-bombs", .symbol = "TB", .families = "few"},
    {.word = "tap-rows", .symbol = "TH", .families = "few"},
    {.word = "tap-columns", .symbol = "TV", .families = "few"},
    {.word = "colour-cakes", .symbol = "K", .families = "few", .isColored = true},
    {.word = "rows", .symbol = "H", .families = "few", .goal = "HorizontalBombGoal", .asks = Amount, .amount = 5},
    {.word = "columns", .symbol = "V", .families = "few", .goal = "VerticalBombGoal", .asks = Amount, .amount = 5},
    {.word = "blasts", .symbol = "B", .families = "few", .goal = "SimpleBombGoal", .asks = Amount, .amount = 5},
    {.word = "rockets", .symbol = "R", .families = "few", .goal = "RocketChipGoal", .asks = Amount, .amount = 8},
    {.word = "cakes", .symbol = "C", .families = "few", .goal = "CakeGoal", .asks = Laid},
};
// clang-format on

}  // namespace

// The word must match exactly, and the first row that has it wins, so a new row needs a word of
// its own. Goals need not differ: stones and chutes share one, and so do acorns and windfall, with
// different ways of asking for it.
const Motif* Motif::Named(std::string_view word) {
    // Searching an array yields a plain pointer to the row, which can be returned as it is. It
    // points into the constant table, so it stays valid while the program runs and nobody has to
    // free it.
    const auto found = std::ranges::find(kMotifs, word, &Motif::word);
    return found != std::end(kMotifs) ? found : nullptr;
}

}  // namespace lark::tool
