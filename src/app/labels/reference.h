#pragma once

#include <string_view>
#include <vector>

namespace lark {

/// Numbers about lives, time and adverts that scene files can ask for by name.
struct Reference {
    /// 0 for an unknown name.
    static int Get(std::string_view name);
    /// Sorted.
    static std::vector<std::string_view> Keys();
};

}  // namespace lark
