#include "core/int3.h"

#include <fmt/format.h>

#include "engine/scene/tuple_text.h"

namespace lark {

int3 int3::Parse(std::string_view text) {
    const auto [x, y, z] = RequireTuple<int, 3>(text, TupleSyntax::Signed, "int3", "(int,int,int)");
    return {x, y, z};
}

std::string int3::ToString() const {
    return fmt::format("({0}, {1}, {2})", x, y, z);
}

}  // namespace lark
