/*
 * Keeps the table of rooms, makes each room's elements look and behave as locked or unlocked, and
 * opens the next room when one is completed. On creation it registers itself, applies the lock
 * stored in each entry and then gathers the item handlers. Lock changes go through SetLocked,
 * which records the flag and hands the elements to ApplyLook. Rooms refer to each other by index,
 * so an entry's roomIndex must equal its position in the table.
 */
#include "house/rooms/room_manager.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <ranges>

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

/// Word order, as names are sorted for people: hyphens and apostrophes count for nothing at first, and signs come
/// before digits and digits before letters, whatever their case; then, at the first letter that differs only in its
/// case, the small one first; then the bytes themselves.
bool IsBeforeInWordOrder(std::string_view a, std::string_view b) {
    const auto isWordJoiner = [](char c) { return c == '-' || c == '\''; };
    // Groups are compared before characters: 0 for signs, 1 for digits, 2 for letters, with bytes
    // from 0x80 up counted as letters. The cast to unsigned is needed because the character
    // functions are undefined for negative values.
    const auto weight = [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        const int group = byte >= 0x80 || std::isalpha(byte) ? 2 : std::isdigit(byte) ? 1 : 0;
        return std::pair(group, std::tolower(byte));
    };
    const auto isSmall = [](char c) { return std::isupper(static_cast<unsigned char>(c)) == 0; };
    const auto letters = [&](std::string_view name) {
        return name | std::views::filter([&](char c) { return !isWordJoiner(c); });
    };
    // Compares character by character, not by the value of numbers, so "Room 10" comes before
    // "Room 2".
    const auto first = [&](std::string_view x, std::string_view y) {
        return std::ranges::lexicographical_compare(letters(x), letters(y), {}, weight, weight);
    };
    // Each key is tried both ways round. Only when neither name comes first does the next key get
    // to decide.
    if (first(a, b)) return true;
    if (first(b, a)) return false;
    const auto theirCase = [&](std::string_view x, std::string_view y) {
        // With greater, true sorts ahead of false, so "attic" comes before "Attic".
        return std::ranges::lexicographical_compare(letters(x), letters(y), std::greater{}, isSmall, isSmall);
    };
    if (theirCase(a, b)) return true;
    if (theirCase(b, a)) return false;
    // Separates names that differ only in their joiners, such as "co-op" and "coop", so that two
    // different names never count as equal.
    return a < b;
}

void ApplyLook(const RoomElement& element, bool locked, Color tint) {
    Object& object = *element.gameObject;
    // Furniture is tinted through its handler's image, and its click follows the lock. It returns
    // here, so the blinking below concerns decorations only.
    if (element.roomElement) {
        element.roomElement->elementImage->color = tint;
        if (auto* click = object.Get<ItemClick>()) click->enableClick = !locked;
        return;
    }

    // Has to come before the return below, which would otherwise skip it for an element that also
    // has a sprite of its own.
    if (auto* blink = object.Get<BlinkingDualSprite>()) blink->SwitchOn(!locked);
    if (auto* own = object.Get<SpriteRenderer>()) {
        own->color = tint;
        return;
    }
    // A decoration without its own sprite is treated as a group: each sprite beneath it is tinted,
    // and its blinker, if it has one, is switched too.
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
    // A negative index means that no room follows, and then nothing is unlocked.
    if (next >= 0) UnlockRoom(next);
}

bool RoomManager::IsRoomLocked(std::string_view roomName) const {
    const auto entry = std::ranges::find(rooms, roomName, &Rooms::roomName);
    return entry != rooms.end() && entry->isRoomLocked;
}

void RoomManager::GetAllRooms() {
    std::vector<Handle<Room>> all = Scenes::FindAll<Room>();
    // The order decides the indices given out below, so renaming a room can shift them. Rooms of
    // equal name keep the order in which they were found.
    std::ranges::stable_sort(all, IsBeforeInWordOrder,
                             [](Handle<Room> room) { return std::string_view(room->object().name); });

    rooms.clear();
    for (Room& room : Alive(all)) {
        // The size is read before the entry is added, so the first room gets 0 and each index
        // matches its position.
        rooms.push_back({.roomName = room.roomName, .roomIndex = static_cast<int>(rooms.size()), .room = room});
    }
    // This needs a second pass, because a room may unlock one that stands later in the table. A
    // room with no successor gets -1.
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
    // An index outside the table throws here, before anything has changed.
    Rooms& entry = rooms.at(index);
    entry.isRoomLocked = locked;
    for (const RoomElement& element : entry.room->elementsOfRoom) {
        if (element.gameObject) ApplyLook(element, locked, locked ? lockedColor : unlockedColor);
    }
}

}  // namespace lark
