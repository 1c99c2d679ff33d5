#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace lark {

class LevelMapDisplayer;
struct MapLocationInfo;

/// One stretch of the level map. The children of its "Buttons" are the places of its levels, in order.
class MapLocation final : public Component {
public:
    static void Describe(Description<MapLocation>& type);

    int GetLevelCount() const;
    /// The place of a level; null when it is not here.
    Object* GetLevelButton(int level) const;
    /// Fills the places anew, by what the player has reached.
    void CreateButtons();
    /// Brings in the neighbours whose edge has come into view, and goes once it is out of view itself.
    void OnPositionChanged();

    Handle<Object> nextLocationConnector;      ///< On its top edge.
    Handle<Object> previousLocationConnector;  ///< On its bottom edge.
    /// Whether it has level buttons.
    bool buttons = true;
    int order = 0;
    Handle<MapLocation> nextLocation;
    Handle<MapLocation> previousLocation;
    /// The places that the path runs through.
    std::vector<Handle<Object>> waypoints;
    Handle<LevelMapDisplayer> displayer;
    /// Told its `order` when it goes.
    Event<int> onDestroy;

private:
    /// Gives its canvases the map's camera, and brings in its neighbours.
    void OnStart() override;
    void OnDestroy() override { onDestroy.Invoke(order); }

    const MapLocationInfo* Info() const;
    Object* ButtonsFolder() const { return object().FindChild("Buttons"); }
};

}  // namespace lark
