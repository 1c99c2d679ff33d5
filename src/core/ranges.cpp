/*
 * Reads, writes and interpolates `IntRange`. `Parse` takes the strict bracketed form and throws,
 * while `ParseValue` reports failure by its result.
 */
#include "core/ranges.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/scene/tuple_text.h"

namespace lark {

const Regex& IntRange::parser() {
    static const Regex pattern(R"(\((?<min>\d+)\,(?<max>\d+)\))");
    return pattern;
}

IntRange IntRange::Parse(std::string_view text) {
    if (const auto match = parser().Search(text)) {
        const auto min = ReadGroup<int>(*match, "min"), max = ReadGroup<int>(*match, "max");
        // A pair that matches the pattern but has a number `ReadGroup` cannot read ends in the
        // same error as no match.
        if (min && max) return {*min, *max};
    }
    ThrowFormatError(text, " to IntRange format. It must have next format: (int,int)");
}

std::string IntRange::ToString() const {
    return fmt::format(fmt::runtime(format), min, max);
}

int IntRange::Lerp(float t) const {
    // 2.5 becomes 2 and 3.5 becomes 4.
    return static_cast<int>(std::lrint(FloatRange(static_cast<float>(min), static_cast<float>(max)).Lerp(t)));
}

bool ParseValue(std::string_view text, IntRange& value) {
    return ParseTwoNumbers(text, value.min, value.max);
}

}  // namespace lark
