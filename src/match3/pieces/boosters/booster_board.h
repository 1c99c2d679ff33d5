#pragma once

#include "match3/session/board/slot.h"

namespace lark {

class SessionInfo;
class StrikeEffect;

/// What boosters ask of the board and do to it.
namespace booster_board {

using Slots = std::vector<Handle<Slot>>;

/// The cells in play that show a physical colour.
Slots ColoredSlots();
/// Those of them that no block covers.
Slots FreeColoredSlots();
/// What a direct blow may be aimed at: the coloured cells, and those of safes, which yield to nothing else.
Slots BlowTargets();

/// Where things that come out of the tray set off, in the world. None in a scene without such a place.
std::optional<Vec2> TrayPoint();

/// Makes every piece old enough to be hit, and has the rule look at the board again.
void RaiseMatchDate();
/// Has a waiting rule look for matches at once.
void StartMatching();

/// Keeps the level that is played as it is made. A booster chosen in the menu outlives the menu's page, and may outlive
/// its level too: a restart or the way home meanwhile takes the board away.
class LevelWatch {
public:
    LevelWatch();
    /// That level is still being played.
    bool IsPlaying() const;

private:
    const SessionInfo* level_;
};

/// A strike that hits the cell when it arrives, ready to be played.
StrikeEffect& AimAt(Slot& slot, const StrikeEffect& prefab, Vec2 from, ItemColor color = ItemColor::Unknown);

}  // namespace booster_board
}  // namespace lark
