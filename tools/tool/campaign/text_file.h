#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lark::tool {

// These throw `Failure`.

std::string ReadTextFile(const std::filesystem::path& path);
void WriteTextFile(const std::filesystem::path& path, std::string_view text);

/// The words of each line that has any, but for the lines that begin with "//".
std::vector<std::vector<std::string>> SplitIntoWords(std::string_view text);

}  // namespace lark::tool
