#pragma once

#include "engine/scene/component.h"

namespace lark {

class ItemHandler;

/// A direct child of a room: a piece of furniture, or a decoration.
struct RoomElement {
    std::string elementName;
    Handle<ItemHandler> roomElement;
    bool elementChanged = false;  ///< A decoration has nothing to wait for, and starts changed.
    Handle<Object> gameObject;
};

/// Is complete when every piece of its furniture has a design. None of this is stored: the saved designs are applied
/// again at every visit.
class Room : public Component {
public:
    static void Describe(Description<Room>& type);

    void GetAllRoomElements();
    /// -1 when there is none.
    int GetIndexOfElement(std::string_view name) const;
    void ElementChanged(int index) { MarkChanged(index, true); }
    void ElementChanged(std::string_view name, bool save) { MarkChanged(GetIndexOfElement(name), save); }
    /// Tells the `RoomManager` when the room has just become complete.
    bool CheckRoomStatus(bool save);

    void OnPlace() override { GetAllRoomElements(); }

    std::string roomName;
    Handle<Room> roomToUnlock;
    bool allRoomChanged = false;
    std::vector<RoomElement> elementsOfRoom;

private:
    void MarkChanged(int index, bool save);
};

}  // namespace lark
