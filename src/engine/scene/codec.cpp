#include "engine/scene/codec.h"

#include <fmt/format.h>

namespace lark::detail {

void ReportBadValue(Loading& loading, Where where, std::string_view text, std::string_view typeName) {
    // The name of a template's instance, such as a vector's, comes out as its last argument.
    const bool named = !typeName.ends_with('>');
    loading.Report(where, fmt::format("'{}' is no {}", text, named ? typeName : "valid value"));
}

}  // namespace lark::detail
