/*
 * Reads and writes the profile's life count; Set does not limit the value, and saves it before the
 * counters refresh.
 */
#include "economy/lives/profile_lives.h"

#include "app/labels/item_counter.h"
#include "profile/current_user.h"
#include "profile/ports.h"

namespace lark::profile_lives {

int Count() {
    return CurrentUser::main()[ItemID::life];
}

void Set(int lives) {
    CurrentUser::main().Set(ItemID::life, lives);
    CurrentUser::main().Save();
    profile_ports::saveOnlineFromHouse();
    ItemCounter::RefreshAll();
}

}  // namespace lark::profile_lives
