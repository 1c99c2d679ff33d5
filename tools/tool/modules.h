#pragma once

#include <string>

namespace lark::tool {

class Findings;

/// Each optional module that a build may have, whether the game's `Content` enables it, what it is and where to
/// read more.
std::string DescribeModules();
/// Each name that the game's `Content` enables but no module bears.
void CheckModules(Findings& findings);

/// The subcommand.
int PrintModules();

}  // namespace lark::tool
