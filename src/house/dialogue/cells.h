#pragma once

#include <vector>

#include "core/int2.h"

namespace lark::dialogue {

/// Reads "(1, 2);(1, 3)". Throws `std::invalid_argument`.
std::vector<int2> ParseCells(std::string_view text);
std::string CellsToText(const std::vector<int2>& cells);

/// Without the holes and the places beside the board.
std::vector<int2> CellsOnBoard(std::vector<int2> cells);

}  // namespace lark::dialogue
