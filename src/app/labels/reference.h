#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

namespace lark {

/// Numbers about lives, time and adverts that scene files can ask for by name.
struct Reference {
    /// 0 for an unknown name.
    static int Get(std::string_view name);
    /// Sorted.
    static std::vector<std::string_view> Keys();

private:
    /// Empty until first asked for.
    static std::map<std::string_view, std::function<int()>> references;
    /// The names of `references`, in ascending order.
    static std::vector<std::string_view> keys;

    static void Build();
};

}  // namespace lark
