#pragma once

#include <string>
#include <string_view>

namespace lark::Utils {

/// Notices a text that changed after it was written. It has no key, so it stops no cheat.
double CheckSum(std::string_view text);
/// As it is stored beside the text.
std::string CheckSumText(std::string_view text);

}  // namespace lark::Utils
