#pragma once

#include "engine/scene/component.h"

namespace lark {

class ItemHandler;

/// A direct child of a room: a piece of furniture, or a decoration.
struct RoomElement {
    static void Describe(Description<RoomElement>& type);

    std::string elementName;
    Handle<ItemHandler> roomElement;
    bool elementChanged = false;  ///< A decoration has nothing to wait for, and starts changed.
    Handle<Object> gameObject;
};

/// Is complete when every piece of its furniture has a design. None of this is stored: the saved designs are applied
/// again at every visit. The scene gives its name and its list of elements.
class Room : public Component {
public:
    static void Describe(Description<Room>& type);

    /// Builds the list from the room's children.
    void GetAllRoomElements();
    /// -1 when there is none.
    int GetIndexOfElement(std::string_view name) const;
    void ElementChanged(int index) { MarkChanged(index, true); }
    void ElementChanged(std::string_view name, bool save) { MarkChanged(GetIndexOfElement(name), save); }
    /// Tells the `RoomManager` when the room has just become complete.
    bool CheckRoomStatus(bool save);

    std::string roomName;
    Handle<Room> roomToUnlock;
    bool allRoomChanged = false;
    std::vector<RoomElement> elementsOfRoom;

private:
    void MarkChanged(int index, bool save);
};

}  // namespace lark
