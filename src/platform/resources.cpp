/*
 * Reads shipped files below one root folder, with overrides held in memory taking precedence.
 * Every lookup by path asks the overrides first and the disk second, while `List` merges both.
 */
#include "platform/resources.h"

#include <fstream>
#include <set>
#include <sstream>

namespace lark::platform {

namespace fs = std::filesystem;

// Goes up from the executable's folder: /usr/bin/game gives /usr/share/larkhollow.
Resources::Resources() : root_(fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/larkhollow") {}

std::optional<std::string> Resources::Read(std::string_view path) const {
    if (const auto found = overrides_.find(path); found != overrides_.end()) return found->second;

    std::error_code error;
    const auto size = fs::file_size(Locate(path), error);
    if (error) return std::nullopt;
    std::string content(size, '\0');
    // A file that yields fewer bytes than its size promised counts as unreadable, so no partial
    // content is returned.
    if (!std::ifstream(Locate(path), std::ios::binary).read(content.data(), std::ssize(content))) return std::nullopt;
    return content;
}

std::shared_ptr<std::istream> Resources::Open(std::string_view path) const {
    if (const auto found = overrides_.find(path); found != overrides_.end()) {
        // The string stream copies the content, so a later `Override` cannot disturb a reader.
        return std::make_shared<std::istringstream>(found->second);
    }
    return std::make_shared<std::ifstream>(Locate(path), std::ios::binary);
}

bool Resources::Exists(std::string_view path) const {
    std::error_code error;
    return overrides_.contains(path) || fs::is_regular_file(Locate(path), error);
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) const {
    // The set sorts the names and merges a shipped file with its override.
    std::set<std::string> names;
    const auto take = [&](std::string_view path, std::string_view prefix) {
        if (!path.starts_with(prefix) || !path.ends_with(extension)) return;
        names.emplace(path.substr(prefix.size(), path.size() - prefix.size() - extension.size()));
    };

    // The slash keeps "scenes" from matching "scenes2/". With ".xml", "scenes/a/Menu.xml" becomes
    // "a/Menu".
    const std::string prefix = std::string(folder) + '/';
    const fs::path directory = Locate(prefix);
    std::error_code error;
    // A missing folder gives an empty range, and the overrides are still listed.
    for (const auto& entry : fs::recursive_directory_iterator(directory, error)) {
        take(entry.path().native(), directory.native());
    }
    for (const auto& [path, content] : overrides_) take(path, prefix);
    return {names.begin(), names.end()};
}

}  // namespace lark::platform
