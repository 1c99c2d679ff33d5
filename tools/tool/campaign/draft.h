#pragma once

#include "tool/campaign/layout.h"

namespace lark::tool {

/// A composed level, before it is tuned.
struct Draft {
    static constexpr int kLightest = -2;
    static constexpr int kHeaviest = 3;

    /// The text of its level file.
    std::string ToText() const;

    int colorCount() const;
    /// `amount`, scaled by the weight.
    int Weighed(int amount) const;

    Brief brief;
    Layout layout;
    std::vector<int> colors;  ///< All six, in the order in which they come into play.
    std::string_view bonus;
    int weight = 0;  ///< Thickens the pieces, raises the goals, and at its heaviest adds a colour.
    int moves = 0;
};

}  // namespace lark::tool
