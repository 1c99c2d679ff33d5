#pragma once

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

#include "engine/scene/markup.h"
#include "engine/scene/value_text.h"

/// The values of a stored profile, which both its forms write as texts. Each throws for a text that is no such value.
namespace lark::stored_text {

template <std::integral Integer = int>
Integer ToNumber(std::string_view text) {
    Integer number = 0;
    if (!ParseValue(Trim(text), number)) throw std::runtime_error("'" + std::string(text) + "' is not a number");
    return number;
}

/// In any letter case.
inline bool ToFlag(std::string_view text) {
    std::string word(Trim(text));
    std::ranges::transform(word, word.begin(), [](unsigned char letter) { return std::tolower(letter); });
    bool flag = false;
    if (!ParseValue(word, flag)) throw std::runtime_error("'" + word + "' is neither true nor false");
    return flag;
}

}  // namespace lark::stored_text
