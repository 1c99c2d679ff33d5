#include "core/ranges.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/scene/tuple_text.h"

namespace lark {

IntRange IntRange::Parse(std::string_view text) {
    const auto [min, max] = RequireTuple<int, 2>(text, TupleSyntax::Unsigned, "IntRange", "(int,int)");
    return {min, max};
}

std::string IntRange::ToString() const {
    return fmt::format("({0},{1})", min, max);
}

int IntRange::Lerp(float t) const {
    return static_cast<int>(std::lrint(FloatRange(static_cast<float>(min), static_cast<float>(max)).Lerp(t)));
}

bool ParseValue(std::string_view text, IntRange& value) {
    return ParseTwoNumbers(text, value.min, value.max);
}

}  // namespace lark
