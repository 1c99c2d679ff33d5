#pragma once

/// For `DailyReward` and `NewLivesManager`, which are older than the lives component and count in the profile alone.
/// The component takes its own count back at its next save, so no scene should hold it together with them.
namespace lark::profile_lives {

inline constexpr int kFull = 5;

int Count();
/// Saves, here and online, and refreshes the counters.
void Set(int lives);

}  // namespace lark::profile_lives
