#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace lark::tool {

/// Every field, as one line of JSON.
std::string StateLine();
/// A field, or a part of one: "items.coin". Null when there is none.
nlohmann::json StateField(std::string_view path);

}  // namespace lark::tool
