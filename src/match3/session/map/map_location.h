#pragma once

#include "engine/scene/component.h"

namespace lark {

/// One stretch of the level map. The children of its "Buttons" are the places of its levels, in order.
class MapLocation final : public Component {
public:
    static void Describe(Description<MapLocation>& type);

    int GetLevelCount() const;
    /// The place of a level; null when it is not here.
    Object* GetLevelButton(int level) const;
    /// Fills the places anew, by what the player has reached.
    void CreateButtons();

    Handle<Object> previousLocationConnector;  ///< On its bottom edge.
    Handle<Object> nextLocationConnector;      ///< On its top edge.

    int order = 0;
    int firstLevel = 1;
    /// The places that the path runs through.
    std::vector<Handle<Object>> waypoints;

private:
    Object* ButtonsFolder() const { return object().FindChild("Buttons"); }
};

}  // namespace lark
