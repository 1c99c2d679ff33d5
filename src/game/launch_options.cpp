/*
 * Splits a size at its first `x` and accepts it only if both halves pass.
 */
#include "game/launch_options.h"

#include "engine/scene/value_text.h"
#include "platform/bitmap.h"

namespace lark {

std::optional<glm::ivec2> ParsePixelSize(std::string_view text) {
    const size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const auto read = [](std::string_view digits, int& side) {
        // Zero, negative numbers and sides beyond the texture limit are refused here, so callers
        // get a size that is ready to use.
        return ParseValue(digits, side) && side > 0 && side <= platform::kMaxTextureSide;
    };
    glm::ivec2 size;
    if (!read(text.substr(0, cross), size.x) || !read(text.substr(cross + 1), size.y)) return std::nullopt;
    return size;
}

}  // namespace lark
