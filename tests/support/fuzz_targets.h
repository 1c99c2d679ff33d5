#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lark {

/// A reader of bytes that come from outside. It needs a headless game that has loaded the scene `kScene`, and the
/// tests' folder as the working directory.
struct FuzzTarget {
    static constexpr std::string_view kScene = "Level";

    static std::span<const FuzzTarget> All();

    std::string_view name;
    /// Inputs that the reader takes.
    std::vector<std::string> (*seeds)();
    /// False for an input that was turned down, as most are. Whatever it throws or logs as a fault is a finding.
    bool (*read)(std::string_view bytes);
};

}  // namespace lark
