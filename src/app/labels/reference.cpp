/*
 * Answers a name with a number worked out at the moment of asking, by running the function stored
 * under that name. Get and Keys both call Build first, which fills the shared table once.
 */
#include "app/labels/reference.h"

#include <cmath>

#include "app/tables.h"
#include "profile/current_user.h"
#include "profile/ports.h"
#include "profile/time/true_time.h"

namespace lark {

std::map<std::string_view, std::function<int()>> Reference::references;
std::vector<std::string_view> Reference::keys;

void Reference::Build() {
    if (!references.empty()) return;
    // With 7 lives and 5 slots "ExtraLifes" is 2, and with 3 lives it is 0. Entries that read
    // CurrentUser::main() rely on the caller to have a profile.
    references = {
        {"ExtraLifes",
         [] { return std::max(0, CurrentUser::main()[ItemID::life] - CurrentUser::main()[ItemID::lifeslot]); }},
        {"HasLife", []() -> int { return CurrentUser::main().lifeSystem.HasLife(); }},
        {"Ready Rewarded Ad", [] { return profile_ports::readyRewardedAds(); }},
        {"TimeIsKnown", []() -> int { return TrueTime::IsKnown(); }},
        {"UnlimitedLifesSpan",
         [] { return static_cast<int>(std::ceil(CurrentUser::main().lifeSystem.GetUnlimitedHours())); }},
    };
    // The map iterates in key order, which is what sorts `keys`.
    for (const auto& [name, value] : references) keys.push_back(name);
}

int Reference::Get(std::string_view name) {
    Build();
    const auto entry = references.find(name);
    return entry != references.end() ? entry->second() : 0;
}

std::vector<std::string_view> Reference::Keys() {
    Build();
    return keys;
}

}  // namespace lark
