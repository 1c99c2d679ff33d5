/*
 * Numbers the levels of the map across its templates and makes locations from them. OnCreate
 * builds the table that every lookup here uses.
 */
#include "match3/session/map/level_map_assistant.h"

#include "engine/scene/description.h"
#include "match3/session/map/map_location.h"

namespace lark {

void LevelMapAssistant::Describe(Description<LevelMapAssistant>& type) {
    type.Field("mapSize", &LevelMapAssistant::mapSize).Field("locationPrefabs", &LevelMapAssistant::locationPrefabs);
}

void LevelMapAssistant::OnCreate() {
    for (int total = 0; const Handle<MapLocation> prefab : locationPrefabs) {
        const int count = prefab->GetLevelCount();
        // Templates with 10 and 15 levels get 1 to 10 and 11 to 25. The order is the table's size
        // before this entry joins it.
        locationsInfo.push_back({prefab, count, total + 1, total + count, GetLocationCount()});
        total += count;
    }
}

const MapLocationInfo* LevelMapAssistant::GetLocationInfo(int order) const {
    return order >= 0 && order < GetLocationCount() ? &locationsInfo[order] : nullptr;
}

MapLocation* LevelMapAssistant::CreateNewLocation(int order, Object& parent) const {
    const MapLocationInfo* info = GetLocationInfo(order);
    if (!info) return nullptr;
    MapLocation& location = Instantiate(*info->prefab, &parent);
    location.order = order;
    location.object().name = info->prefab->object().name;
    return &location;
}

MapLocation* LevelMapAssistant::CreateNewLocationByLevelNumber(int level, Object& parent) const {
    // Finds the first location whose last level is not below the wanted one. With last levels 10
    // and 25, level 11 gives order 1 and level 30 falls back to the last. An empty table gives
    // order -1, and so null.
    const auto found = std::ranges::lower_bound(locationsInfo, level, {}, &MapLocationInfo::lastLevel);
    return CreateNewLocation(found != locationsInfo.end() ? found->order : GetLocationCount() - 1, parent);
}

}  // namespace lark
