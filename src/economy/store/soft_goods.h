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
/// Gives what the key stands for, and leaves the profile for the caller to save along with the payment. The lives
/// component stores its lives and slots itself.
void Give(std::string_view key, int quantity);

}  // namespace lark::soft_goods
