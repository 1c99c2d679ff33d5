#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/markup.h"

namespace lark {

class Object;

/// The files under templates/, by path without the ending: "ui/green-button". Each is read once a run.
class Templates {
public:
    /// The inert tree, with its parameters at their defaults. Throws `DataError`.
    static Object& Get(std::string_view name);
    static bool Exists(std::string_view name);
    /// The names of the templates under a folder, at any depth, sorted. An empty folder means all.
    static std::vector<std::string> List(std::string_view folder = {});

    /// The file as written. Throws `DataError`.
    static const Markup& Source(std::string_view name);
    /// Whether anything loaded so far has used it.
    static bool WasRead(std::string_view name);
};

}  // namespace lark
