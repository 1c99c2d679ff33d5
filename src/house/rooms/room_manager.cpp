#include "house/rooms/room_manager.h"

#include <algorithm>
#include <cctype>

#include "core/analytics_ports.h"
#include "core/locator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/description.h"
#include "engine/scene/scenes.h"
#include "house/rooms/items/item_click.h"
#include "house/rooms/items/item_handler.h"
#include "house/rooms/room.h"
#include "house/rooms/scenery/blinking_sprite.h"

namespace lark {

namespace {

/// Dictionary order: letters compare without their case first, and names equal so put a small letter first.
bool IsBeforeInDictionary(std::string_view a, std::string_view b) {
    const auto by = [](auto key) { return [key](char x, char y) { return key(x) < key(y); }; };
    const auto folded = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    const auto isCapital = [](char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; };
    if (std::ranges::lexicographical_compare(a, b, by(folded))) return true;
    if (std::ranges::lexicographical_compare(b, a, by(folded))) return false;
    return std::ranges::lexicographical_compare(a, b, by(isCapital));
}

void ApplyLook(const RoomElement& element, bool locked, Color tint) {
    Object& object = *element.gameObject;
    if (element.roomElement) {
        element.roomElement->elementImage->color = tint;
        if (auto* click = object.Get<ItemClick>()) click->enableClick = !locked;
        return;
    }

    if (auto* blink = object.Get<BlinkingDualSprite>()) blink->SwitchOn(!locked);
    if (auto* own = object.Get<SpriteRenderer>()) {
        own->color = tint;
        return;
    }
    for (SpriteRenderer& sprite : Alive(object.GetAllInChildren<SpriteRenderer>())) {
        if (auto* blink = sprite.Get<BlinkingSingleSprite>()) blink->SwitchOn(!locked);
        sprite.color = tint;
    }
}

}  // namespace

void Rooms::Describe(Description<Rooms>& type) {
    type.Field("roomName", &Rooms::roomName)
        .Field("roomIndex", &Rooms::roomIndex)
        .Field("room", &Rooms::room)
        .Field("roomToUnlock", &Rooms::roomToUnlock)
        .Field("isRoomLocked", &Rooms::isRoomLocked);
}

void RoomManager::Describe(Description<RoomManager>& type) {
    type.Field("rooms", &RoomManager::rooms)
        .Field("lockedColor", &RoomManager::lockedColor)
        .Field("unlockedColor", &RoomManager::unlockedColor);
}

void RoomManager::OnCreate() {
    Locator::Add(*this);
    for (const Rooms& entry : rooms) SetLocked(entry.roomIndex, entry.isRoomLocked);
    GetAllItemHandlers();
}

void RoomManager::OnDestroy() {
    Locator::Remove(*this);
}

void RoomManager::RoomCompleted(const Room& room, bool save) {
    if (save) analytics::RoomCompleted(room.object().name);

    const int next = rooms.at(GetRoom(room)).roomToUnlock;
    if (next >= 0) UnlockRoom(next);
}

bool RoomManager::IsRoomLocked(std::string_view roomName) const {
    const auto entry = std::ranges::find(rooms, roomName, &Rooms::roomName);
    return entry != rooms.end() && entry->isRoomLocked;
}

void RoomManager::GetAllRooms() {
    std::vector<Handle<Room>> all = Scenes::FindAll<Room>();
    std::ranges::stable_sort(all, IsBeforeInDictionary,
                             [](Handle<Room> room) { return std::string_view(room->object().name); });

    rooms.clear();
    for (Room& room : Alive(all)) {
        rooms.push_back({.roomName = room.roomName, .roomIndex = static_cast<int>(rooms.size()), .room = room});
    }
    for (Rooms& entry : rooms) entry.roomToUnlock = GetRoomIndex(rooms, entry.room->roomToUnlock.get());
}

void RoomManager::GetAllItemHandlers() {
    std::ranges::copy(Scenes::FindAll<ItemHandler>(), std::back_inserter(allRoomsItems));
}

int RoomManager::GetRoomIndex(const std::vector<Rooms>& table, const Room* room) {
    const auto entry = std::ranges::find(table, room, [](const Rooms& each) { return each.room.get(); });
    return entry == table.end() ? -1 : entry->roomIndex;
}

void RoomManager::SetLocked(int index, bool locked) {
    Rooms& entry = rooms.at(index);
    entry.isRoomLocked = locked;
    for (const RoomElement& element : entry.room->elementsOfRoom) {
        if (element.gameObject) ApplyLook(element, locked, locked ? lockedColor : unlockedColor);
    }
}

}  // namespace lark
