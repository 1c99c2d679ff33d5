#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace lark {

/// A file of the project's own tree (a fixture, an asset, a drawing), found from where the build says the tree stands,
/// so that the tests run from any folder.
inline std::filesystem::path SourcePath(const std::filesystem::path& relative) {
    return std::filesystem::path(LARKHOLLOW_SOURCE_DIR) / relative;
}

/// The bytes of such a file. A missing one throws: a test must never go on with an empty fixture in its place.
inline std::string ReadSourceFile(const std::filesystem::path& relative) {
    const std::filesystem::path path = SourcePath(relative);
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("Missing file of the project: " + path.string());
    return (std::ostringstream() << file.rdbuf()).str();
}

/// A saved file of `tests/fixtures/saves/`.
inline std::string SaveFixture(const std::string& name) {
    return ReadSourceFile(std::filesystem::path("tests/fixtures/saves") / name);
}

}  // namespace lark
