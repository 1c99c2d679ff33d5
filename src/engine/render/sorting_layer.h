#pragma once

#include <compare>
#include <string_view>

namespace lark {

/// One of the sorting layers of project.xml. Later ones are drawn over earlier ones.
struct SortingLayer {
    /// Throws for a name that the project does not list.
    static SortingLayer Named(std::string_view name);
    static SortingLayer Default();

    auto operator<=>(const SortingLayer&) const = default;

    int index = 0;
};

bool ParseValue(std::string_view text, SortingLayer& layer);

}  // namespace lark
