#pragma once

#include <vector>

#include "image.h"

namespace lark::assets {

/// The largest texture that every phone takes.
constexpr int kMaxPageSide = 2048;

struct PageLayout {
    struct Place {
        int item = 0;  ///< Index into the areas given.
        int x = 0, y = 0;
    };

    int width = 0, height = 0;
    std::vector<Place> places;
};

/// Lays out areas of these sizes on few and small pages. None may be larger than a page.
std::vector<PageLayout> Pack(const std::vector<Area>& items);

}  // namespace lark::assets
