/*
 * Builds the list of optional modules, each with a symbol, a description and perhaps a link, and
 * marks those that the given names enable. The constructors only pass their texts to the base
 * class, which answers all queries from them.
 */
#include "app/debug/optional_modules.h"

#include <algorithm>

namespace lark {

// The base keeps views, not copies, so these texts must outlive the object; string literals do.
// This is the one module that also passes a link, the others leave it empty.
ONLINE_sdsymbol::ONLINE_sdsymbol()
    : OptionalModule("ONLINE",
                     "The implementation code for such features as Facebook connection, leaderboards, score sharing, "
                     "friends invite, cloud storing of user data. This code requires to install Facebook SDK, "
                     "GameSparks SDK and PlayServicesResolver. Read more in the manual.",
                     "online") {}

ADMOB_sdsymbol::ADMOB_sdsymbol()
    : OptionalModule("ADMOB", "The implementation of Google AdMob advertising network. Requires AdMob SDK") {}

ADCOLONY_sdsymbol::ADCOLONY_sdsymbol()
    : OptionalModule("ADCOLONY", "The implementation of AdColony advertising network. Requires AdColony SDK") {}

CHARTBOOST_sdsymbol::CHARTBOOST_sdsymbol()
    : OptionalModule("CHARTBOOST", "The implementation of Chartboost advertising network. Requires Chartboost SDK") {}

FLURRY_sdsymbol::FLURRY_sdsymbol()
    : OptionalModule("FLURRY", "The implementation of Flurry analytics network. Requires Flurry SDK") {}

COUNTLY_sdsymbol::COUNTLY_sdsymbol()
    : OptionalModule("COUNTLY", "The implementation of Count.ly analytics network. Requires Countly SDK") {}

std::vector<std::unique_ptr<IScriptingDefineSymbol>> OptionalModules(std::span<const std::string> enabled) {
    std::vector<std::unique_ptr<IScriptingDefineSymbol>> modules;
    modules.push_back(std::make_unique<ONLINE_sdsymbol>());
    modules.push_back(std::make_unique<ADMOB_sdsymbol>());
    modules.push_back(std::make_unique<ADCOLONY_sdsymbol>());
    modules.push_back(std::make_unique<CHARTBOOST_sdsymbol>());
    modules.push_back(std::make_unique<FLURRY_sdsymbol>());
    modules.push_back(std::make_unique<COUNTLY_sdsymbol>());
    // The comparison is exact. An empty list disables every module, a repeated name enables its
    // module once, and a name that no module has is ignored.
    for (const auto& module : modules) module->enable = std::ranges::count(enabled, module->GetSybmol()) > 0;
    return modules;
}

}  // namespace lark
