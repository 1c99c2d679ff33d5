/*
 * Converts a `TreeFolder` to and from its full path.
 */
#include "core/tree_folder.h"

namespace lark {

std::string TreeFolder::fullPath() const {
    return path.empty() ? name : path + "/" + name;
}

void TreeFolder::fullPath(std::string_view text) {
    // "a/b/c" gives the path "a/b" and the name "c"; without a slash the path is emptied.
    const size_t cut = text.rfind('/');
    path = cut == std::string_view::npos ? "" : text.substr(0, cut);
    name = cut == std::string_view::npos ? text : text.substr(cut + 1);
}

bool ParseValue(std::string_view text, TreeFolder& value) {
    value.fullPath(text);
    return true;
}

}  // namespace lark
