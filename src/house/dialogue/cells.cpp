/*
 * Converts lists of cells to and from the text that scripts use, and filters out cells without a
 * slot.
 */
#include "house/dialogue/cells.h"

#include "engine/scene/value_text.h"
#include "match3/session/board/slot.h"
#include "platform/log.h"

namespace lark::dialogue {

std::vector<int2> ParseCells(std::string_view text) {
    std::vector<int2> cells;
    for (const std::string_view cell : SplitList(text, ';')) cells.push_back(int2::Parse(cell));
    return cells;
}

std::string CellsToText(const std::vector<int2>& cells) {
    std::string text;
    for (const int2 cell : cells) text += (text.empty() ? "" : ";") + cell.ToString();
    return text;
}

// Works on its by-value parameter and keeps the order of the remaining cells, duplicates included.
std::vector<int2> CellsOnBoard(std::vector<int2> cells) {
    std::erase_if(cells, [](int2 cell) { return !Slot::all.Find(cell); });
    return cells;
}

}  // namespace lark::dialogue
