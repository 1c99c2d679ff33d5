#pragma once

#include <string_view>

/// What the keys of the coin store stand for: "lifehour", "lifeday", "refuel", "life6" to "life8", and the names of
/// five boosters.
namespace lark::soft_goods {

/// False for an unknown key, and for lives or slots that the player has already.
bool WouldGiveAnything(std::string_view key, int quantity);
/// Whether the lives allow an entry of the key to be bought: no refill at full lives, and no slots up to a maximum
/// that is already passed. Logs each rule that forbids it. True when the scene has no lives component.
bool PassesLifeRules(std::string_view key);
/// Saves the profile, and with it a payment that was taken before.
void Give(std::string_view key, int quantity);

}  // namespace lark::soft_goods
