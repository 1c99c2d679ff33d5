#include "match3/session/map/map_location.h"

#include "core/content.h"
#include "core/utils.h"
#include "engine/scene/description.h"
#include "match3/ports.h"
#include "match3/session/flow/level_assistant.h"
#include "match3/session/map/level_button.h"
#include "match3/session/map/level_map_avatars.h"
#include "platform/log.h"

namespace lark {
namespace {

std::string_view ButtonNameFor(int level) {
    if (LevelButton::IsLocked(level)) return "LevelButtonLocked";
    return LevelButton::IsItCurrentLevel(level) ? "LevelButtonCurrent" : "LevelButton";
}

void AddButton(Object& place, int level) {
    LevelButton& button = Instantiate(*Content::GetPrefab<LevelButton>(ButtonNameFor(level)), &place);
    button.Initialize(level);

    std::vector<std::string> players;
    for (const match3_ports::PlayerFacts& player : match3_ports::knownPlayers()) {
        if (player.level == level) players.push_back(player.facebookID);
    }
    if (!players.empty()) Instantiate(*Content::GetPrefab<LevelMapAvatars>(), &button.object()).Set(players);
}

}  // namespace

void MapLocation::Describe(Description<MapLocation>& type) {
    type.Field("previousLocationConnector", &MapLocation::previousLocationConnector)
        .Field("nextLocationConnector", &MapLocation::nextLocationConnector);
}

int MapLocation::GetLevelCount() const {
    return ButtonsFolder() ? ButtonsFolder()->children().size() : 0;
}

Object* MapLocation::GetLevelButton(int level) const {
    const int index = level - firstLevel;
    return index >= 0 && index < GetLevelCount() ? &ButtonsFolder()->children()[index] : nullptr;
}

void MapLocation::CreateButtons() {
    if (!ButtonsFolder()) return Log::Error("I can't find Buttons folder");

    waypoints.clear();
    for (int level = firstLevel; Object* place = GetLevelButton(level); ++level) {
        Utils::DestroyChilds(*place);
        if (LevelAssistant::main->GetDesign(level)) {
            AddButton(*place, level);
        } else if (LevelAssistant::main->GetDesign(level - 1)) {
            Content::GetPrefab("LevelButtonWIP")->Instantiate(place);
        } else {
            continue;
        }
        waypoints.emplace_back(place);
    }
}

}  // namespace lark
