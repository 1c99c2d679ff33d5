#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lark {

/// A folder of templates as `Content` groups them: "board/bombs" is the folder "bombs" in "board". In a scene file
/// it is written as its full path.
struct TreeFolder {
    /// `path` and `name` joined by "/"; `name` alone at the top.
    std::string fullPath() const;
    /// Parts the text at its last "/".
    void fullPath(std::string_view text);

    bool operator==(const TreeFolder& other) const = default;

    std::string path;
    std::string name;
};

bool ParseValue(std::string_view text, TreeFolder& value);

}  // namespace lark

template <>
struct std::hash<lark::TreeFolder> {
    size_t operator()(const lark::TreeFolder& folder) const { return std::hash<std::string>{}(folder.fullPath()); }
};
