/*
 * Keeps one stretch of the map filled with level buttons and makes the map grow and shrink around
 * the view. CreateButtons fills the places and hands the displayer new waypoints for its path.
 * OnStart and later position changes compare both edges with the view, and the location then
 * either destroys itself or asks the displayer for the missing neighbour. Level numbers come from
 * the info that LevelMapAssistant holds for `order`.
 */
#include "match3/session/map/map_location.h"

#include "core/content.h"
#include "core/utils.h"
#include "engine/render/canvas.h"
#include "engine/scene/description.h"
#include "match3/ports.h"
#include "match3/session/flow/level_assistant.h"
#include "match3/session/map/level_button.h"
#include "match3/session/map/level_map_assistant.h"
#include "match3/session/map/level_map_avatars.h"
#include "match3/session/map/level_map_displayer.h"
#include "platform/log.h"

namespace lark {
namespace {

// The lock is tested first, so a locked level gets the locked look even if it is also the current
// one.
std::string_view ButtonNameFor(int level) {
    if (LevelButton::IsLocked(level)) return "LevelButtonLocked";
    return LevelButton::IsItCurrentLevel(level) ? "LevelButtonCurrent" : "LevelButton";
}

void AddButton(Object& place, int level) {
    LevelButton& button = Instantiate(*Content::GetPrefab<LevelButton>(ButtonNameFor(level)), &place);
    button.transform().position = {};
    // Initialize takes no level, so the number has to be stored before the call.
    button.level = level;
    button.Initialize();

    std::vector<std::string> players;
    for (const match3_ports::PlayerFacts& player : match3_ports::knownPlayers()) {
        if (player.level == level) players.push_back(player.facebookID);
    }
    if (players.empty()) return;
    LevelMapAvatars& avatars = Instantiate(*Content::GetPrefab<LevelMapAvatars>(), &button.object());
    Utils::Reset(avatars.transform());
    avatars.Set(players);
}

}  // namespace

void MapLocation::Describe(Description<MapLocation>& type) {
    type.Field("previousLocationConnector", &MapLocation::previousLocationConnector)
        .Field("nextLocationConnector", &MapLocation::nextLocationConnector)
        .Field("buttons", &MapLocation::buttons);
}

const MapLocationInfo* MapLocation::Info() const {
    return LevelMapAssistant::main->GetLocationInfo(order);
}

int MapLocation::GetLevelCount() const {
    return ButtonsFolder() ? static_cast<int>(ButtonsFolder()->children().size()) : 0;
}

Object* MapLocation::GetLevelButton(int level) const {
    const MapLocationInfo* info = Info();
    if (!info || level < info->firstLevel || level > info->lastLevel || !ButtonsFolder()) return nullptr;
    // Places are indexed from the first level: with levels 21 to 25, level 23 is child 2. The
    // folder needs a child for each level of that range.
    return &ButtonsFolder()->children()[level - info->firstLevel];
}

void MapLocation::CreateButtons() {
    if (!buttons) return;
    Object* folder = ButtonsFolder();
    if (!folder) return Log::Error("I can't find Buttons folder");

    const int firstLevel = Info() ? Info()->firstLevel : 1;
    waypoints.clear();
    for (int level = firstLevel; Object & place : folder->children()) {
        Utils::DestroyChilds(place);
        if (LevelAssistant::main->GetDesign(level)) {
            AddButton(place, level);
            waypoints.emplace_back(place);
        } else if (LevelAssistant::main->GetDesign(level - 1)) {
            // The place right after the last designed level gets this prefab, and later ones stay
            // empty. With designs up to 23 and places for 21 to 25, 24 gets it, 25 nothing, and
            // the path has four waypoints.
            Content::GetPrefab("LevelButtonWIP")->Instantiate(&place);
            waypoints.emplace_back(place);
        }
        ++level;
    }
    if (displayer) displayer->UpdateLine();
}

void MapLocation::OnStart() {
    if (displayer) {
        const Handle<Camera> camera = displayer->mapCamera;
        object().ForEachInChildren<Canvas>([camera](Canvas& canvas) { canvas.SetCamera(camera); });
    }
    OnPositionChanged();
}

void MapLocation::OnPositionChanged() {
    if (!displayer) return;
    const int prev = displayer->IsVisible(*previousLocationConnector);
    const int next = displayer->IsVisible(*nextLocationConnector);
    // Both edges lie on the same side of the view. A stretch taller than the view gives 1 for its
    // bottom and -1 for its top, and so stays.
    if (prev == next && prev != 0) {
        object().Destroy();
        return;
    }
    if (next == 0 && !nextLocation) nextLocation = displayer->ShowNextLocation(*this);
    if (prev == 0 && !previousLocation) previousLocation = displayer->ShowPreviuosLocation(*this);
}

}  // namespace lark
