#pragma once

#include <string_view>

namespace lark {
class Object;
}

namespace lark::tool {

class Findings;

/// Every language must have every phrase once, with the same {placeholders}.
void CheckPhraseTables(Findings& findings);
/// The phrases that the `ILocalized` components of a tree ask for must exist, and its labels must know their words.
void CheckPhrasesUsed(const Object& tree, std::string_view file, Findings& findings);

}  // namespace lark::tool
