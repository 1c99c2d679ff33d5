#pragma once

#include <string>

namespace lark {
class LevelParameters;
}

namespace lark::dialogue {

/// Writes out the script that a dialogue's short form stands for: a character says two lines about a `topic`, with
/// perhaps one guided move between them. Empty without a topic. It looks for the pieces to show on the running board.
std::string LessonScript(const LevelParameters& lesson);

}  // namespace lark::dialogue
