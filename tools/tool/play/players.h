#pragma once

#include <cstdint>

#include "engine/sequence/running.h"

namespace lark::tool {

/// The spender is a monkey with boosters.
enum class PlayerKind { Best, Random, Monkey, Spender };

/// Sets a player to the running session. It plays until its level ends or it is stopped. Throws `Failure` when the
/// level's rule has no such player.
Running StartPlayer(PlayerKind kind, uint64_t seed = 0);
/// The best player, for no longer than the level's dialogue lasts.
Running StartPupil();

}  // namespace lark::tool
