#pragma once

#include <array>

namespace lark::sandbox {

class Backend;

// Each service is one file in services/, and keeps to the paths under its own name.

void AddAnalytics(Backend& backend);

inline constexpr std::array kServices{
    AddAnalytics,
};

}  // namespace lark::sandbox
