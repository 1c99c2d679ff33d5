#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace lark::platform {

/// A JSON object from a server. Null for any other text, and for one nested so deeply that copying it could overflow
/// the stack.
nlohmann::json ParseReply(std::string_view text);
/// Empty when the member is missing or no text.
std::string TextAt(const nlohmann::json& object, const char* member);
/// The nearest `int` to a number of any size. Throws for what is no number.
int IntOf(const nlohmann::json& number);
/// Bytes that are not UTF-8 are replaced, where `dump` would throw.
std::string JsonText(const nlohmann::json& value);

}  // namespace lark::platform
