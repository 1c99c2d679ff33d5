/*
 * Pairs each flag with its side, so that a blast gets just the directions that are on. With only
 * `top` and `bottom` on, the list is Top, Bottom.
 */
#include "match3/pieces/bombs/line_directions.h"

namespace lark {

std::vector<Side> LineDirections::Sides() const {
    return SidesThatAreOn({{top, Side::Top},
                           {topRight, Side::TopRight},
                           {right, Side::Right},
                           {bottomRight, Side::BottomRight},
                           {bottom, Side::Bottom},
                           {bottomLeft, Side::BottomLeft},
                           {left, Side::Left},
                           {topLeft, Side::TopLeft}});
}

}  // namespace lark
