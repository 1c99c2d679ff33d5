/*
 * Reads and writes the text of one numbered level, whole or a single attribute at a time; level 7
 * is in `007.xml`.
 */
#include "tool/campaign/level_file.h"

#include "match3/session/flow/level_assistant.h"
#include "tool/campaign/text_file.h"
#include "tool/script.h"

namespace lark::tool {

LevelFile::LevelFile(const std::filesystem::path& project, int number)
    : path_(project / "assets" / LevelAssistant::kFolder / fmt::format("{:03}.xml", number)) {}

LevelDesign LevelFile::Read() const {
    return LevelDesign::Parse(ReadTextFile(path_));
}

void LevelFile::Write(std::string_view text) const {
    WriteTextFile(path_, text);
}

void LevelFile::SetFigure(std::string_view attribute, int value) const {
    std::string text = ReadTextFile(path_);
    // The space in front keeps the end of a longer attribute name from matching.
    const std::string opening = fmt::format(" {}=\"", attribute);
    const size_t found = text.find(opening);
    // A name that is not found gives npos, which is never below the position of the first `>`, so
    // one test covers both cases, before anything is written.
    if (found >= text.find('>')) throw Failure("{} has no attribute '{}'", path_.string(), attribute);

    const size_t start = found + opening.size();
    Write(text.replace(start, text.find('"', start) - start, std::to_string(value)));
}

}  // namespace lark::tool
