#pragma once

#include <span>

#include "engine/render/sprite.h"
#include "profile/item_id.h"

namespace lark {

struct ItemAmount {
    ItemID item = ItemID::coin;
    int count = 1;
};

/// The one way to give the player something. Lives, life slots and hours of unlimited lives go through the lives
/// component, the rest into the profile, which is saved so that no scene change undoes it; then every counter is
/// refreshed.
///
/// Whatever was set in the settings store beforehand is written along with the items: set a "claimed" key first, and
/// a kill leaves both or neither.
void Grant(std::span<const ItemAmount> amounts, int unlimitedHours = 0);

/// The same, but the counters are left as they are, for a prize that is yet to be revealed.
void GrantUnseen(std::span<const ItemAmount> amounts, int unlimitedHours = 0);

/// The same, and the profile is not saved either: for a caller that writes it itself once it is done.
void GrantUnsaved(std::span<const ItemAmount> amounts, int unlimitedHours = 0);

inline void Grant(ItemID item, int count = 1) {
    const ItemAmount amount{item, count};
    Grant(std::span(&amount, 1));
}

/// A gift box for an item that has no picture of its own.
Sprite IconOf(ItemID item);

}  // namespace lark
