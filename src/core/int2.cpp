/*
 * Turns grid places into text, back from it, and into hashes.
 */
#include "core/int2.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/scene/tuple_text.h"

namespace lark {

const Regex& int2::parser() {
    static const Regex pattern(R"(\((?<x>-?\d+)\,\s*(?<y>-?\d+)\))");
    return pattern;
}

int2 int2::Parse(std::string_view text) {
    if (const auto match = parser().Search(text)) {
        const auto x = ReadGroup<int>(*match, "x"), y = ReadGroup<int>(*match, "y");
        // A number that cannot be read as an `int` leads to the same error as a text without a
        // pair.
        if (x && y) return {*x, *y};
    }
    ThrowFormatError(text, " to int2 format. It must have next format: (int,int)");
}

std::string int2::ToString() const {
    // Every cell of the board is named so at every save of it.
    char text[32];
    // An `int` takes at most 11 characters, so the longest text is 2 * 11 + 4 = 26 and fits the
    // buffer.
    char* end = text;
    *end++ = '(';
    end = std::to_chars(end, text + sizeof text, x).ptr;
    *end++ = ',';
    *end++ = ' ';
    end = std::to_chars(end, text + sizeof text, y).ptr;
    *end++ = ')';
    return {text, end};
}

size_t int2::GetHashCode() const {
    // Two numbers of up to 11 characters and a comma make 23 at most.
    char text[24];
    char* end = std::to_chars(text, text + sizeof text, x).ptr;
    *end++ = ',';
    end = std::to_chars(end, text + sizeof text, y).ptr;
    // The standard gives a `string_view` the same hash as a `std::string` of equal text, so no
    // string need be built.
    return std::hash<std::string_view>()({text, end});
}

bool ParseValue(std::string_view text, int2& value) {
    return ParseTwoNumbers(text, value.x, value.y);
}

}  // namespace lark
