#pragma once

#include <string>

#include "engine/scene/handle.h"
#include "engine/scene/port.h"

namespace lark {
class AnalyticsManager;
class Object;
}  // namespace lark

/// What a level needs of the floors above it.
namespace lark::match3_ports {

/// The analytics reporter registered in `Locator`, or none.
inline Port<Handle<AnalyticsManager>()> analyticsManager{"match3_ports::analyticsManager"};
/// True while a dialogue forbids setting off a bomb with a tap.
inline Port<bool()> isBombTapLimited{"match3_ports::isBombTapLimited"};
/// True while the level has a dialogue, which teaches without boosters.
inline Port<bool()> hasDialogue{"match3_ports::hasDialogue"};

struct PlayerFacts {
    int level = 0;
    std::string facebookID;
};

/// The player and their friends, for the map.
inline Port<std::vector<PlayerFacts>()> knownPlayers{"match3_ports::knownPlayers"};
/// Gives a player's id to the avatar image among a place's children, hidden ones too; false when it holds none.
inline Port<bool(Object& place, std::string_view id)> giveAvatar{"match3_ports::giveAvatar"};

}  // namespace lark::match3_ports
