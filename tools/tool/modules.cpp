/*
 * Lists the optional modules and finds enabled names that none of them has. Both uses start from
 * the symbols in the `Content` of one template, while the functions that take `enabled` work on
 * whatever list they are given.
 */
#include "tool/modules.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/debug/optional_modules.h"
#include "core/content.h"
#include "engine/scene/templates.h"
#include "game/game.h"
#include "tool/check.h"

namespace lark::tool {
namespace {

/// The one `Content` of the game, with what level files can name.
constexpr std::string_view kContent = "level/content";

}  // namespace

const std::vector<std::string>& EnabledModules() {
    return Templates::Get(kContent).Require<Content>().SDSymbols;
}

std::string DescribeModules(std::span<const std::string> enabled) {
    std::string text;
    for (const auto& module : OptionalModules(enabled)) {
        text += fmt::format("{:<12}{:<5}{}\n", module->GetSybmol(), module->enable ? "on" : "off",
                            module->GetDescription());
        // The first two columns are 12 and 5 wide, so a pad of 17 puts the link under the
        // description.
        if (const auto link = module->GetTamberLink()) text += fmt::format("{:17}more: {}\n", "", *link);
    }
    return text;
}

void CheckModuleNames(Findings& findings, std::span<const std::string> enabled) {
    // Only the symbols are compared, so the modules are made with nothing enabled.
    const auto modules = OptionalModules({});
    for (const std::string& symbol : enabled) {
        const bool isKnown =
            std::ranges::any_of(modules, [&](const auto& module) { return module->GetSybmol() == symbol; });
        if (!isKnown) findings.Add(fmt::format("templates/{}.xml: no optional module is named '{}'", kContent, symbol));
    }
}

void CheckModules(Findings& findings) {
    CheckModuleNames(findings, EnabledModules());
}

int PrintModules() {
    // Not used by name, but it lives until the template has been read and printed.
    const Game game({.headless = true});
    fmt::print("{}", DescribeModules(EnabledModules()));
    return EXIT_SUCCESS;
}

}  // namespace lark::tool
