#pragma once

#include <string>

namespace lark::tool {

/// The text of a level that throws pieces, extensions, goals and a rule together by chance, for finding faults. It
/// follows from the number alone. The game accepts it, though nobody may be able to win it.
std::string RandomLevelText(int number);

}  // namespace lark::tool
