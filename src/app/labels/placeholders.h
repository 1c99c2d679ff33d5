#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lark {

/// Writes `source` over `filled`, with each "{Word}" replaced by that word's value and each "{item:glove}" by the
/// profile's count of that item. False when a word is unknown, or needs a level, session or profile that is not there.
[[nodiscard]] bool FillPlaceholders(std::string_view source, std::string& filled);

/// The placeholders of a text that can never be filled.
std::vector<std::string> UnknownPlaceholders(std::string_view source);

}  // namespace lark
