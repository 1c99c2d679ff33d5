#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/port.h"
#include "profile/date_time.h"
#include "profile/task.h"
#include "profile/task_list.h"

namespace lark {
class ProfileAssistant;
}

namespace lark::Brisolt::Common::Quillmoor {
class LivesManager;
}

/// What the profile needs of the floors above it.
namespace lark::profile_ports {

inline Port<void()> refreshItemCounters{"profile_ports::refreshItemCounters"};
/// `Project::refilling_time`; none in a scene without a `Project`.
inline Port<std::optional<int>()> minutesToRefillLife{"profile_ports::minutesToRefillLife"};
inline Port<void(std::string_view name, std::string_view category, std::string_view value)> debugLog{
    "profile_ports::debugLog"};
inline Port<void(std::string_view caption, std::function<void()> action)> addDebugAction{
    "profile_ports::addDebugAction"};
inline Port<void(std::string_view id, std::string_view title, std::string_view message, TimeSpan delay)> notification{
    "profile_ports::notification"};

/// Hands the keeper each page that the page manager of its scene shows, for as long as both stand.
inline Port<void(ProfileAssistant& keeper)> listenToShownPages{"profile_ports::listenToShownPages"};

inline Port<void()> removeSavedSession{"profile_ports::removeSavedSession"};
inline Port<void()> refreshLevelMap{"profile_ports::refreshLevelMap"};
inline Port<std::vector<int>()> levelNumbers{"profile_ports::levelNumbers"};

/// Every state in the task file; none when the task system is not running.
inline Port<std::optional<std::vector<Corvale::GameData::TaskData>>()> taskStates{"profile_ports::taskStates"};
/// The list of tasks that a new profile starts with, from the task save service; empty without one.
inline Port<std::vector<Task>()> beginningTasks{"profile_ports::beginningTasks"};

/// The lives component stands on a floor above: the profile holds it by a handle and asks through these.
using LivesHandle = Handle<Brisolt::Common::Quillmoor::LivesManager>;

struct LivesFacts {
    bool hasInfiniteLives = false;
    bool hasMaxLives = false;
    TimeSpan remaining{};  ///< Of the unlimited period while one runs, else until the next life.
};

/// The one registered in `Locator`; empty in a scene without one, where the other three do nothing.
inline Port<LivesHandle()> findLives{"profile_ports::findLives"};
inline Port<LivesFacts(LivesHandle)> livesFacts{"profile_ports::livesFacts"};
inline Port<void(LivesHandle)> consumeLife{"profile_ports::consumeLife"};
inline Port<void(LivesHandle)> fillLives{"profile_ports::fillLives"};

/// Through the account layer of the menu and the level, and through the house's: each does nothing elsewhere.
inline Port<void()> saveOnline{"profile_ports::saveOnline"};
inline Port<void()> saveOnlineFromHouse{"profile_ports::saveOnlineFromHouse"};
inline Port<int()> readyRewardedAds{"profile_ports::readyRewardedAds"};
/// `reward` is called if the video was watched to its end.
inline Port<void(std::function<void()> reward)> showRewardedAd{"profile_ports::showRewardedAd"};

}  // namespace lark::profile_ports
