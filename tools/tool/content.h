#pragma once

#include <filesystem>

namespace lark::tool {

/// The subcommand: numbers and names the tasks of a content file, and gives every line of its conversations the
/// neutral pose, in a copy. The file itself is never changed.
int FixContent(const std::filesystem::path& source, const std::filesystem::path& copy);

}  // namespace lark::tool
