#pragma once

#include <map>

#include "core/main_instance.h"
#include "engine/ui/pointer_listener.h"

namespace lark {

class Camera;
class Canvas;
class Line;
class MapLocation;

/// The scrolling level map. It stands in the world, on the layer "Map", and a camera of its own looks at it; its object
/// in the interface only catches the finger. Only the locations in and near the view exist. Distances on the screen are
/// in screen units; those on the map in world units.
class LevelMapDisplayer final : public MainInstance<LevelMapDisplayer>, public DragListener, public PressListener {
public:
    static void Describe(Description<LevelMapDisplayer>& type);

    /// Builds every map that is showing anew.
    static void RefreshAll();
    void Refresh();
    /// Fits the map's width to the screen's.
    void UpdateMapParameters();
    /// Brings the buttons up to date with the profile.
    void UpdateMap();

    /// Moves the camera along the land by a move of the finger, or by a distance on the map, as far as the map's ends
    /// allow.
    void Move(Vec2 delta, bool isWorld);
    /// 1 below the view and its margin, -1 above them, 0 within.
    int IsVisible(const Object& transform) const;
    /// The neighbour above or below a location, made and placed when it does not exist yet; null past the map's end.
    MapLocation* ShowNextLocation(MapLocation& location);
    MapLocation* ShowPreviuosLocation(MapLocation& location);
    void UpdateWaypoints();
    /// Draws the path through the waypoints.
    void UpdateLine();
    void OnDestroyLocation(int order);
    Vec2 WorldToScreenDelta(Vec2 delta) const;
    Vec2 ScreenToWorldDelta(Vec2 delta) const;

    bool WantsDrag(Vec2) const override { return control; }
    bool LooksIntoWorld() const override { return control; }
    void OnDragBegin(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent&) override { drag = false; }
    /// A tap on a level's button.
    void OnClick(const PointerEvent& event) override;

    /// How far beyond the view locations are kept: a share of the screen's longer side in the template, and then in
    /// screen units.
    float spawnOffset = 0.1f;
    /// By how much a fling's step shrinks in a second.
    float friction = 10;
    /// Whether it scrolls.
    bool control = true;
    /// Given to every location.
    bool buttons = true;
    /// What shows behind the lands, drawn through `mapCamera`.
    Handle<Canvas> background;
    Handle<Camera> mapCamera;
    /// The parent of the locations.
    Handle<Object> content;
    /// The camera's half-height: the smallest, and the largest, with which the map's width fills the screen's.
    float camSizeMin = 0;
    float camSizeMax = 0;
    Handle<Line> line;  ///< The path, in the map's world.
    /// The locations that exist, by their `order`.
    std::map<int, Handle<MapLocation>> locationsList;
    /// The step of a fling, in screen units a frame.
    Vec2 inertion{0, 0};
    bool drag = false;
    std::vector<Handle<Object>> waypoints;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnLateFrame() override;

    void Register(MapLocation& location);
    /// Makes location `order`, and lays its `connector` on the `neighbours` connector of the location beside it.
    MapLocation* ShowLocation(int order, Handle<Object> MapLocation::* connector, const Object& neighbours);
    /// Through the map's camera, from the bottom of the screen.
    float ScreenY(const Object& object) const;
};

}  // namespace lark
