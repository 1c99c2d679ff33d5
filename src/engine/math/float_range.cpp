#include "engine/math/float_range.h"

#include <fmt/format.h>

#include "engine/scene/tuple_text.h"

namespace lark {

FloatRange FloatRange::Parse(std::string_view text) {
    const auto [min, max] = RequireTuple<float, 2>(text, TupleSyntax::Unsigned, "FloatRange", "(float,float)");
    return {min, max};
}

std::string FloatRange::ToString() const {
    return fmt::format("({0},{1})", min, max);
}

bool ParseValue(std::string_view text, FloatRange& value) {
    return ParseTwoNumbers(text, value.min, value.max);
}

}  // namespace lark
