#pragma once

#include "core/main_instance.h"

namespace lark {

class MapLocation;

/// The levels that one stretch of the map has places for.
struct MapLocationInfo {
    Handle<MapLocation> prefab;
    int levelCount = 0;
    int firstLevel = 0;
    int lastLevel = 0;
    int order = 0;  ///< From 0 at the bottom of the map.
};

/// The plan of the level map.
class LevelMapAssistant final : public MainInstance<LevelMapAssistant> {
public:
    static void Describe(Description<LevelMapAssistant>& type);

    int GetLocationCount() const { return static_cast<int>(locationsInfo.size()); }
    /// Null beyond the ends of the map, as is the next one.
    const MapLocationInfo* GetLocationInfo(int order) const;
    MapLocation* CreateNewLocation(int order, Object& parent) const;
    /// For a level that has no place, the nearest location.
    MapLocation* CreateNewLocationByLevelNumber(int level, Object& parent) const;

    /// The width of the map, in hundredths of a world unit.
    float mapSize = 1200;
    /// Templates, from the bottom upwards.
    std::vector<Handle<MapLocation>> locationPrefabs;
    /// One for each template, made when this is created.
    std::vector<MapLocationInfo> locationsInfo;

private:
    void OnCreate() override;
};

}  // namespace lark
