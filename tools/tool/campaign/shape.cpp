/*
 * Works out how chips travel over a drawn board from the glyphs in its cells. The glyph of a cell
 * gives the direction in which it sends its chip, and the tests for sources and ends look from
 * there for other cells or for teleport letters.
 */
#include "tool/campaign/shape.h"

#include <algorithm>

namespace lark::tool {
namespace {

constexpr int kMostRowsInView = 10;
constexpr int kRowsOfDeepView = 8;
constexpr int2 kSteps[] = {int2::up, int2::left, int2::right, int2::down};  ///< In the order of `kArrows`.

// With 'A' as `first`, 'A' gives 1 and 'G' gives 7, while 'H' and whatever else lies outside that
// run give 0.
int LinkNumber(char letter, char first) {
    constexpr int kLinks = 7;
    return letter >= first && letter < first + kLinks ? letter - first + 1 : 0;
}

}  // namespace

Shape::Shape(const Drawing& drawing, bool chipsRise) : Drawing(drawing) {
    if (!chipsRise) return;
    for (std::string& row : rows) std::ranges::replace(row, kBlank, kArrows.front());
}

int Shape::rowsInView() const {
    return height() > kMostRowsInView ? kRowsOfDeepView : height();
}

bool Shape::IsSource(int2 cell) const {
    // A neighbour feeds the cell when its own flow points at it: the one above does so if it flows
    // down.
    const auto feeds = [&](int2 step) { return Has(cell - step) && Flow(cell - step) == step; };
    return TeleportTo(cell) == 0 && std::ranges::none_of(kSteps, feeds) && !HasCellBeyond(cell, Flow(cell) * -1);
}

bool Shape::IsEnd(int2 cell) const {
    return TeleportFrom(cell) == 0 && !HasCellBeyond(cell, Flow(cell));
}

bool Shape::CanBeMatched(int2 cell) const {
    return std::ranges::any_of(
        kSteps, [&](int2 step) { return Has(cell + step) && (Has(cell - step) || Has(cell + step * 2)); });
}

int Shape::TeleportFrom(int2 cell) const {
    return LinkNumber((*this)[cell], 'A');
}

int Shape::TeleportTo(int2 cell) const {
    return LinkNumber((*this)[cell], 'a');
}

int2 Shape::Flow(int2 cell) const {
    const size_t arrow = kArrows.find((*this)[cell]);
    return arrow == kArrows.npos ? int2::down : kSteps[arrow];
}

bool Shape::HasCellBeyond(int2 cell, int2 step) const {
    // Two cells of one row or column are less than the longer side apart, so the walk stops there.
    for (int distance = 1; distance < std::max(width(), height()); ++distance) {
        if (Has(cell + step * distance)) return true;
    }
    return false;
}

}  // namespace lark::tool
