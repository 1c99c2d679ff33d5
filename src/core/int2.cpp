#include "core/int2.h"

#include <fmt/format.h>

#include "engine/scene/tuple_text.h"

namespace lark {

int2 int2::Parse(std::string_view text) {
    const auto [x, y] = RequireTuple<int, 2>(text, TupleSyntax::Signed, "int2", "(int,int)");
    return {x, y};
}

std::string int2::ToString() const {
    return fmt::format("({0}, {1})", x, y);
}

bool ParseValue(std::string_view text, int2& value) {
    return ParseTwoNumbers(text, value.x, value.y);
}

}  // namespace lark
