#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/port.h"

/// What the app shell needs of the floors above it.
namespace lark::app_ports {

struct LevelFacts {
    int number = 0;
    int firstStarScore = 0;
    int secondStarScore = 0;
    int thirdStarScore = 0;
};

struct SessionFacts {
    int score = 0;
    int movesCount = 0;
    bool isPlaying = false;
};

inline Port<std::optional<LevelFacts>()> selectedLevel{"app_ports::selectedLevel"};
inline Port<std::optional<SessionFacts>()> runningSession{"app_ports::runningSession"};

/// Starts a first-time tutorial, unless the player has seen it.
inline Port<void(std::string_view name)> offerTutorial{"app_ports::offerTutorial"};
/// While a dialog is open the house takes no input.
inline Port<void(bool open)> setDialogueOpen{"app_ports::setDialogueOpen"};
/// Makes the house header read the profile's coins, stars and lives again.
inline Port<void()> refreshHouseHeader{"app_ports::refreshHouseHeader"};
/// Whether the analytics reporter has registered.
inline Port<bool()> analyticsReporterRegistered{"app_ports::analyticsReporterRegistered"};
/// The analytics reporter registered in `Locator`, or none.
inline Port<Handle<Component>()> analyticsReporter{"app_ports::analyticsReporter"};
/// Raises `OnlineSave` on the task system's event bus.
inline Port<void()> raiseOnlineSave{"app_ports::raiseOnlineSave"};

}  // namespace lark::app_ports
