#pragma once

#include <optional>
#include <string_view>

namespace lark {

/// One optional module that a build may have. `Content::SDSymbols` names those that it has, and `SDSMask` removes
/// what needs one that it lacks.
class IScriptingDefineSymbol {
public:
    virtual ~IScriptingDefineSymbol() = default;

    /// The name that `SDSymbols` and `SDSMask` use.
    virtual std::string_view GetSybmol() const = 0;
    /// What the module does, and what it needs, for a developer.
    virtual std::string_view GetDescription() const = 0;
    /// The page that tells more, when there is one.
    virtual std::optional<std::string_view> GetTamberLink() const = 0;

    bool enable = false;
};

}  // namespace lark
