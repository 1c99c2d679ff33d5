/*
 * Reads and writes triples of whole numbers as text, in the form that `Parse` and `ToString`
 * share.
 */
#include "core/int3.h"

#include "engine/scene/tuple_text.h"

namespace lark {

const Regex& int3::parser() {
    static const Regex pattern(R"(\((?<x>-?\d+)\,\s*(?<y>-?\d+)\,\s*(?<z>-?\d+)\))");
    return pattern;
}

int3 int3::Parse(std::string_view text) {
    if (const auto match = parser().Search(text)) {
        const auto x = ReadGroup<int>(*match, "x"), y = ReadGroup<int>(*match, "y"), z = ReadGroup<int>(*match, "z");
        // All three numbers must be readable; otherwise control falls through to the error, and no
        // partial triple is returned.
        if (x && y && z) return {*x, *y, *z};
    }
    ThrowFormatError(text, " to int3 format. It must have next format: (int,int,int)");
}

std::string int3::ToString() const {
    return fmt::format("({0}, {1}, {2})", x, y, z);
}

}  // namespace lark
