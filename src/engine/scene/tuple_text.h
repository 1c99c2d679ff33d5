#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/scene/markup.h"
#include "engine/scene/value_text.h"

namespace lark {

/// How the numbers of a text like "(3, -1)" may be written.
enum class TupleSyntax {
    Signed,    ///< With minus signs, and blanks after the commas.
    Unsigned,  ///< With neither.
};

namespace detail {

/// `text` is what stands between the parentheses.
template <class Number, size_t Count>
bool ReadTuple(std::string_view text, TupleSyntax syntax, std::array<Number, Count>& numbers) {
    const bool isSigned = syntax == TupleSyntax::Signed;
    for (size_t i = 0; i < Count; ++i) {
        const size_t end = i + 1 < Count ? text.find(',') : text.size();
        if (end == std::string_view::npos) return false;
        std::string_view number = text.substr(0, end);
        if (isSigned && i > 0) number.remove_prefix(std::min(number.find_first_not_of(" \t\r\n"), number.size()));
        if (number.find_first_not_of(isSigned ? "-0123456789" : ".0123456789") != std::string_view::npos) return false;
        if (number.ends_with('.') || !ParseValue(number, numbers[i])) return false;
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return true;
}

}  // namespace detail

/// The first well-formed tuple anywhere in the text.
template <class Number, size_t Count>
std::optional<std::array<Number, Count>> FindTuple(std::string_view text, TupleSyntax syntax) {
    std::array<Number, Count> numbers{};
    for (size_t open = text.find('('); open != std::string_view::npos; open = text.find('(', open + 1)) {
        const size_t close = text.find_first_of("()", open + 1);
        if (close == std::string_view::npos) break;
        if (text[close] == ')' && detail::ReadTuple(text.substr(open + 1, close - open - 1), syntax, numbers)) {
            return numbers;
        }
    }
    return std::nullopt;
}

/// The same, for a text that must hold one.
template <class Number, size_t Count>
std::array<Number, Count> RequireTuple(std::string_view text, TupleSyntax syntax, const char* type, const char* form) {
    if (const auto numbers = FindTuple<Number, Count>(text, syntax)) return *numbers;
    throw std::invalid_argument("Can't to parse \"" + std::string(text) + "\" to " + type +
                                " format. It must have next format: " + form);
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
