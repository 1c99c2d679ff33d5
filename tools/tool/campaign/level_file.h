#pragma once

#include <filesystem>

#include "match3/session/level/level_design.h"

namespace lark::tool {

/// A level in the project's assets/Levels/. Changing a figure leaves the rest of its text as its author wrote it.
class LevelFile {
public:
    LevelFile(const std::filesystem::path& project, int number);

    // These throw `Failure` or `LevelError`.

    LevelDesign Read() const;
    void Write(std::string_view text) const;
    /// Of an attribute that the level's first tag has.
    void SetFigure(std::string_view attribute, int value) const;

private:
    std::filesystem::path path_;
};

}  // namespace lark::tool
