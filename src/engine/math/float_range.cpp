/*
 * Turns a range into text and back: `Parse` searches with one shared pattern and throws on
 * failure, while `ParseValue` leaves the reading to `ParseTwoNumbers` and reports by its result.
 */
#include "engine/math/float_range.h"

#include <fmt/format.h>

#include "engine/scene/tuple_text.h"

namespace lark {

const Regex& FloatRange::parser() {
    // Built once, on the first call. Each number must end in a digit: ".5" matches, "2." does not.
    static const Regex pattern(R"(\((?<min>\d*\.?\d+)\,(?<max>\d*\.?\d+)\))");
    return pattern;
}

FloatRange FloatRange::Parse(std::string_view text) {
    if (const auto match = parser().Search(text)) {
        const auto min = ReadGroup<float>(*match, "min"), max = ReadGroup<float>(*match, "max");
        if (min && max) return {*min, *max};
    }
    ThrowFormatError(text, " to FloatRange format. It must have next format: (float,float)");
}

std::string FloatRange::ToString() const {
    return fmt::format(fmt::runtime(format), min, max);
}

bool ParseValue(std::string_view text, FloatRange& value) {
    return ParseTwoNumbers(text, value.min, value.max);
}

}  // namespace lark
