/*
 * Reads letter drawings from a text and answers questions about their cells. Rows are stored from
 * the top down while cells count from the bottom up, so the index operator turns y over, and the
 * other queries go through it.
 */
#include "tool/campaign/drawing.h"

#include <algorithm>

#include <fmt/format.h>

#include "tool/campaign/text_file.h"
#include "tool/script.h"

namespace lark::tool {

std::vector<Drawing> Drawing::ParseAll(std::string_view text) {
    std::vector<Drawing> drawings;
    for (const std::vector<std::string>& words : SplitIntoWords(text)) {
        // A first word of several letters starts a new drawing, so the letters of a row must stand
        // apart: `. 1 .` is stored as `.1.`. The very first line is taken as a title whatever its
        // length, which gives the rows after it a drawing to go to.
        if (const bool isTitle = words.front().size() > 1; isTitle || drawings.empty()) {
            drawings.push_back({.family = words.front(), .name = words.back()});
        } else {
            drawings.back().rows.push_back(fmt::to_string(fmt::join(words, "")));
        }
    }
    for (const Drawing& drawing : drawings) {
        const auto isFull = [&](const std::string& row) { return std::ssize(row) == drawing.width(); };
        // The test for no rows comes first, because width() reads the first row.
        if (drawing.rows.empty() || !std::ranges::all_of(drawing.rows, isFull)) {
            throw Failure("the drawing '{}' is no rectangle", drawing.name);
        }
    }
    return drawings;
}

char Drawing::operator[](int2 cell) const {
    return cell.IsItHit(0, 0, width() - 1, height() - 1) ? rows[height() - 1 - cell.y][cell.x] : kHole;
}

bool Drawing::HasAnyOf(std::string_view letters) const {
    return std::ranges::any_of(Cells(), [&](int2 cell) { return letters.find((*this)[cell]) != letters.npos; });
}

std::vector<int2> Drawing::Cells() const {
    std::vector<int2> cells;
    for (int y = height() - 1; y >= 0; --y) {
        for (int x = 0; x < width(); ++x) {
            if (Has({x, y})) cells.push_back({x, y});
        }
    }
    return cells;
}

}  // namespace lark::tool
