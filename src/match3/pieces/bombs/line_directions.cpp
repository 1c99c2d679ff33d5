#include "match3/pieces/bombs/line_directions.h"

namespace lark {

std::vector<Side> LineDirections::Sides() const {
    std::vector<Side> sides;
    for (const auto& [on, side] : {std::pair{top, Side::Top},
                                   {topRight, Side::TopRight},
                                   {right, Side::Right},
                                   {bottomRight, Side::BottomRight},
                                   {bottom, Side::Bottom},
                                   {bottomLeft, Side::BottomLeft},
                                   {left, Side::Left},
                                   {topLeft, Side::TopLeft}}) {
        if (on) sides.push_back(side);
    }
    return sides;
}

}  // namespace lark
