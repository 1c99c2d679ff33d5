#pragma once

#include <filesystem>
#include <istream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/service.h"

namespace lark::platform {

/// The read-only files that ship with the game, by relative path: "scenes/Menu.xml".
class Resources final : public Service<Resources> {
public:
    /// Finds them in ../share/larkhollow, seen from the executable.
    Resources();
    explicit Resources(std::filesystem::path root) : root_(std::move(root)) {}

    std::optional<std::string> Read(std::string_view path) const;
    /// The same bytes, to be read a piece at a time, on any thread: the stream owns all that it needs. Fails on the
    /// first read when there is no such resource.
    std::shared_ptr<std::istream> Open(std::string_view path) const;
    bool Exists(std::string_view path) const;
    /// The files under a folder, at any depth, that end in `extension`: sorted, without the folder and the ending.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;
    /// For libraries that open files themselves.
    std::filesystem::path Locate(std::string_view path) const { return root_ / path; }

    /// Adds a resource, or hides a shipped one, for the rest of the run.
    void Override(std::string path, std::string content) { overrides_[std::move(path)] = std::move(content); }

private:
    std::filesystem::path root_;
    std::map<std::string, std::string, std::less<>> overrides_;
};

}  // namespace lark::platform
