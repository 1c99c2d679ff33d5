#pragma once

#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

namespace lark {

inline constexpr int kUsageExitCode = 2;

/// "720x1280". Empty for anything else, and for a size that cannot be drawn.
std::optional<glm::ivec2> ParsePixelSize(std::string_view text);

}  // namespace lark
