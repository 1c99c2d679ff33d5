#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lark::assets {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path);
void WriteFile(const fs::path& path, std::string_view bytes);

/// The files under a folder, at any depth, that end in `extension`, sorted. A missing folder has none.
std::vector<fs::path> FindFiles(const fs::path& folder, std::string_view extension);

/// Runs a program, with no shell between, and returns what it printed. Throws that text if it fails.
std::string Run(const std::vector<std::string>& command);

}  // namespace lark::assets
