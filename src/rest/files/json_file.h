#pragma once

#include <functional>

#include "rest/json/json_tree.h"

namespace lark::Pelmo {

/// Hands the JSON object in a file of the data directory to `take`, unless the file is missing. A file that is no such
/// object, or over which `take` throws `JsonError`, is set aside.
void ReadJsonFile(std::string_view name, const std::function<void(const JsonTree&)>& take);

}  // namespace lark::Pelmo
