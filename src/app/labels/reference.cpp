#include "app/labels/reference.h"

#include "app/tables.h"
#include "profile/current_user.h"
#include "profile/ports.h"
#include "profile/time/true_time.h"

namespace lark {
namespace {

struct Entry {
    std::string_view name;
    int (*value)();
};

constexpr Entry kReferences[]{
    {"ExtraLifes",
     [] { return std::max(0, CurrentUser::main()[ItemID::life] - CurrentUser::main()[ItemID::lifeslot]); }},
    {"HasLife", []() -> int { return CurrentUser::main().lifeSystem.HasLife(); }},
    {"Ready Rewarded Ad", [] { return profile_ports::readyRewardedAds(); }},
    {"TimeIsKnown", []() -> int { return TrueTime::IsKnown(); }},
    {"UnlimitedLifesSpan",
     [] { return static_cast<int>(std::ceil(CurrentUser::main().lifeSystem.GetUnlimitedHours())); }},
};

}  // namespace

int Reference::Get(std::string_view name) {
    const Entry* entry = FindNamed(kReferences, name);
    return entry ? entry->value() : 0;
}

std::vector<std::string_view> Reference::Keys() {
    std::vector<std::string_view> keys;
    for (const Entry& entry : kReferences) keys.push_back(entry.name);
    return keys;
}

}  // namespace lark
