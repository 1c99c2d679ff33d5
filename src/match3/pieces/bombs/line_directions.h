#pragma once

#include <vector>

#include "core/side.h"
#include "engine/scene/description.h"

namespace lark {

/// The eight ways that the lines of a line bomb or of a mix may run, each on or off.
struct LineDirections {
    template <class T>
    static void Describe(Description<T>& type) {
        type.Field("top", &LineDirections::top)
            .Field("topRight", &LineDirections::topRight)
            .Field("right", &LineDirections::right)
            .Field("bottomRight", &LineDirections::bottomRight)
            .Field("bottom", &LineDirections::bottom)
            .Field("bottomLeft", &LineDirections::bottomLeft)
            .Field("left", &LineDirections::left)
            .Field("topLeft", &LineDirections::topLeft);
    }

    /// Those that are on, clockwise from the top.
    std::vector<Side> Sides() const;

    bool top = true;
    bool topRight = true;
    bool right = true;
    bool bottomRight = true;
    bool bottom = true;
    bool bottomLeft = true;
    bool left = true;
    bool topLeft = true;
};

}  // namespace lark
