#pragma once

#include <deque>

#include "core/main_instance.h"
#include "engine/ui/pointer_listener.h"

namespace lark {

class Line;
class MapLocation;

/// The scrolling level map, as large as its object. Only the locations in and near its view exist.
class LevelMapDisplayer final : public MainInstance<LevelMapDisplayer>, public DragListener, public WheelListener {
public:
    static void Describe(Description<LevelMapDisplayer>& type);

    /// Builds the map anew, if one is showing.
    static void RefreshAll();

    /// Shifts the land upwards by that many units, as far as the map's ends allow.
    void Move(float delta);
    /// Brings the buttons up to date with the profile.
    void UpdateMap();

    /// From the bottom upwards, without a gap.
    const std::deque<Handle<MapLocation>>& locationsList() const { return locations_; }

    void OnTouch() override { inertion_ = 0; }
    bool IsRushing() const override;
    void OnDragBegin(const PointerEvent&) override { drag_ = true; }
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent&) override { drag_ = false; }
    void OnWheel(float notches) override;

    /// The parent of the locations, which is what scrolls.
    Handle<Object> content;
    Handle<Line> line;  ///< The path, under `content`.
    /// How far beyond the view locations are kept, as a share of its longer side.
    float spawnOffset = 0.1f;
    /// What a fling loses in a second of its step, which is in units for a sixtieth of a second.
    float friction = 10;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    /// Of something on the map, in this object's axes.
    Vec2 PlaceOf(const Object& object) const;
    /// -1 above the view and its margin, 1 below them, 0 within.
    int IsVisible(const Object& object) const;
    /// By how much the land must move to leave no gap at the map's ends.
    float Overshoot() const;

    void StreamLocations();
    bool ShowNextLocation();
    bool ShowPreviuosLocation();
    /// Moves a new location so that its `connector` lies on that of its neighbour.
    void Attach(MapLocation& location, const Object& connector, const Object& neighbours);
    void UpdateLine() const;

    std::deque<Handle<MapLocation>> locations_;
    float inertion_ = 0;  ///< The step of a fling.
    bool drag_ = false;
};

}  // namespace lark
