#pragma once

#include <string>
#include <vector>

#include "core/int2.h"

namespace lark::tool {

/// A shape or a pattern from tools/campaign/: a letter a cell. As on a board, (0, 0) is at the bottom left.
struct Drawing {
    static constexpr char kHole = '#';
    static constexpr char kBlank = '.';

    /// Throws `Failure` for a drawing that is no rectangle.
    static std::vector<Drawing> ParseAll(std::string_view text);

    int width() const { return static_cast<int>(rows.front().size()); }
    int height() const { return static_cast<int>(rows.size()); }
    /// Beyond the edges there are only holes.
    char operator[](int2 cell) const;
    bool Has(int2 cell) const { return (*this)[cell] != kHole; }
    bool HasAnyOf(std::string_view letters) const;
    /// All but the holes, from the top left.
    std::vector<int2> Cells() const;

    std::string family;
    std::string name;
    std::vector<std::string> rows;  ///< From the top down.
};

}  // namespace lark::tool
