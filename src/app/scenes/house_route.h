#pragma once

namespace lark {

/// The index of the house that the player goes to. One who has just reached the second house's first level sees the
/// first house one last time, and it is marked as finished.
int AdvanceHouseRoute();

/// A profile that has reached the second house's first level has finished the first house, whatever was marked.
void FinishHouseOneIfReached();

/// For a profile that takes the place of a further one: closes the second house, unless `level` has reached it.
void RewindHouseRoute(int level);

}  // namespace lark
