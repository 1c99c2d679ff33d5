/*
 * Lists a room's children and finds out when the last of them has changed. Marking an element sets
 * its flag, tests all the flags and, on the first success, tells the RoomManager. The stored
 * result of that test keeps later marks from reporting the room again.
 */
#include "house/rooms/room.h"

#include "core/locator.h"
#include "engine/scene/description.h"
#include "house/rooms/items/item_handler.h"
#include "house/rooms/room_manager.h"

namespace lark {

void RoomElement::Describe(Description<RoomElement>& type) {
    type.Field("elementName", &RoomElement::elementName)
        .Field("roomElement", &RoomElement::roomElement)
        .Field("elementChanged", &RoomElement::elementChanged)
        .Field("gameObject", &RoomElement::gameObject);
}

void Room::Describe(Description<Room>& type) {
    type.Field("roomName", &Room::roomName)
        .Field("roomToUnlock", &Room::roomToUnlock)
        .Field("elementsOfRoom", &Room::elementsOfRoom);
}

void Room::GetAllRoomElements() {
    roomName = object().name;
    elementsOfRoom.clear();
    for (Object& child : object().children()) {
        ItemHandler* handler = child.Get<ItemHandler>();
        elementsOfRoom.push_back({child.name, handler, handler == nullptr, child});
    }
}

int Room::GetIndexOfElement(std::string_view name) const {
    const auto found = std::ranges::find(elementsOfRoom, name, &RoomElement::elementName);
    return found == elementsOfRoom.end() ? -1 : static_cast<int>(found - elementsOfRoom.begin());
}

bool Room::CheckRoomStatus(bool save) {
    // An empty list passes this test, so a room without children counts as complete.
    if (!std::ranges::all_of(elementsOfRoom, &RoomElement::elementChanged)) return false;
    // This still holds the result from before the current mark, because MarkChanged assigns it
    // after this method returns. Setting it earlier would suppress the report.
    if (allRoomChanged) return true;
    if (auto* manager = Locator::Get<RoomManager>()) manager->RoomCompleted(*this, save);
    return true;
}

void Room::MarkChanged(int index, bool save) {
    // A name that is not in the list arrives here as -1 and is ignored.
    if (index < 0 || index >= std::ssize(elementsOfRoom)) return;
    elementsOfRoom[index].elementChanged = true;
    allRoomChanged = CheckRoomStatus(save);
}

}  // namespace lark
