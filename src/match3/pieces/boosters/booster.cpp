/*
 * Holds what boosters share: their described fields, the player's stock, their phrase keys and the
 * count of strikes in flight. Keys come from the header's patterns, filled with the name of the
 * item. Send raises the count that Arrivals waits on, and each strike lowers it as it reaches its
 * target.
 */
#include "match3/pieces/boosters/booster.h"

#include <fmt/core.h>

#include "engine/scene/description.h"
#include "match3/pieces/effects/strike_effect.h"
#include "profile/current_user.h"

namespace lark {

void IBooster::Describe(Description<IBooster>& type) {
    type.Field("itemID", &IBooster::itemID)
        .Field("icon", &IBooster::icon)
        .Field("localized", &IBooster::localized)
        .Field("title", &IBooster::title)
        .Field("description", &IBooster::description);
}

void IBooster::Initialize() {
    ILiveContent::Initialize();
    animator = Get<ContentAnimator>();
    sound = Get<ContentSound>();
}

int IBooster::Count() const {
    return CurrentUser::main()[itemID];
}

std::vector<std::string> IBooster::RequriedLocalizationKeys() const {
    // The key of the first message is asked for either way, since FirstMessage looks it up without
    // regard to `localized`.
    if (!localized) return {FirstMessageLocalizedKey()};
    return {FirstMessageLocalizedKey(), KeyOf(titleLocalizationKey), KeyOf(descriptionLocalizationKey)};
}

std::string IBooster::Key(std::string_view phrase) const {
    return KeyOf(editLocalizationPattern) + std::string(phrase);
}

std::string IBooster::KeyOf(std::string_view format) const {
    return fmt::format(fmt::runtime(format), EnumName(itemID));
}

void IBooster::Send(StrikeEffect& strike) {
    // Counted before it is played, so that even a strike that arrives at once finds itself in the
    // count.
    ++strikesInFlight_;
    strike.onReach.Add(*this, [](IBooster& self) { --self.strikesInFlight_; });
    strike.Play();
}

}  // namespace lark
