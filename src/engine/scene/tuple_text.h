#pragma once

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/scene/markup.h"
#include "engine/scene/value_text.h"
#include "platform/regex.h"

namespace lark {

/// The number of a group of a text form like "(3, -1)". A number too large for `Number` is no such form either.
template <class Number>
std::optional<Number> ReadGroup(const Regex::Match& match, std::string_view group) {
    Number number{};
    if (!ParseValue(match[group], number)) return std::nullopt;
    return number;
}

/// "Can't to parse" and the text, followed by what the form must be.
[[noreturn]] inline void ThrowFormatError(std::string_view text, std::string_view form) {
    throw std::invalid_argument("Can't to parse \"" + std::string(text) + "\"" + std::string(form));
}

/// For scene files: "a b", one number for both, or "(a,b)".
template <class Number>
bool ParseTwoNumbers(std::string_view text, Number& first, Number& second) {
    const bool isTuple = text.starts_with('(') && text.ends_with(')');
    const auto parts = isTuple ? SplitList(text.substr(1, text.size() - 2)) : SplitList(text, ' ');
    return (parts.size() == 1 || parts.size() == 2) && ParseValue(parts.front(), first) &&
           ParseValue(parts.back(), second);
}

}  // namespace lark
