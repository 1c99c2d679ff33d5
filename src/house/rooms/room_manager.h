#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace lark {

class ItemHandler;
class Room;

/// An entry of the room table.
struct Rooms {
    static void Describe(Description<Rooms>& type);

    std::string roomName;
    int roomIndex = 0;
    Handle<Room> room;
    int roomToUnlock = -1;
    bool isRoomLocked = true;
};

/// Knows which rooms of the house are locked, and makes them look it.
class RoomManager : public Component {
public:
    static void Describe(Description<RoomManager>& type);

    /// Reports the room if `save`, and unlocks its successor.
    void RoomCompleted(const Room& room, bool save);
    /// 0 for a room that is not in the table.
    int GetRoom(const Room& room) const { return std::max(GetRoomIndex(rooms, &room), 0); }
    bool IsRoomLocked(std::string_view roomName) const;

    // These two take effect at once, with no animation.
    void UnlockRoom(int index) { SetLocked(index, false); }
    void lockRoom(int index) { SetLocked(index, true); }

    /// Builds the table from the scene, with every room locked. The scene gives its own table.
    void GetAllRooms();
    void GetAllItemHandlers();

    void OnCreate() override;
    void OnDestroy() override;

    /// In the order of their names; `isRoomLocked` as a new player finds them.
    std::vector<Rooms> rooms;
    Color lockedColor;
    Color unlockedColor;
    std::vector<Handle<ItemHandler>> allRoomsItems;

private:
    static int GetRoomIndex(const std::vector<Rooms>& table, const Room* room);

    void SetLocked(int index, bool locked);
};

}  // namespace lark
