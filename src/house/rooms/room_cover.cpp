/*
 * Switches its own object on or off with the room's lock, and passes taps to the ComingSoon notice
 * if one is registered.
 */
#include "house/rooms/room_cover.h"

#include "core/locator.h"
#include "engine/scene/description.h"
#include "house/rooms/floating_notice.h"

namespace lark {

void RoomCover::Describe(Description<RoomCover>&) {}

void RoomCover::SetLocked(bool locked) {
    object().SetActive(locked);
}

void RoomCover::OnTap() {
    if (auto* notice = Locator::Get<ComingSoon>()) notice->CastRay();
}

}  // namespace lark
