#pragma once

#include <span>
#include <string>
#include <vector>

namespace lark::tool {

class Findings;

/// What the game's `Content` enables.
const std::vector<std::string>& EnabledModules();

/// Each optional module that a build may have, whether `enabled` names it, what it is and where to read more.
std::string DescribeModules(std::span<const std::string> enabled);
/// Each name of `enabled` that no module bears.
void CheckModuleNames(Findings& findings, std::span<const std::string> enabled);
/// The same for the game's `Content`.
void CheckModules(Findings& findings);

/// The subcommand.
int PrintModules();

}  // namespace lark::tool
