#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/port.h"

/// Everything that the floors below online/ report. Those that need a reporter do nothing while there is none.
namespace lark {
class Object;
}  // namespace lark

namespace lark::analytics {

/// Each reads "key:value".
using Keys = std::vector<std::string>;

inline Port<void(std::string_view name, std::optional<float> sum, const Keys& keys)> hubEvent{"analytics::hubEvent"};

/// To the hub, `TamberAnalytics`.
inline void Event(std::string_view name, const Keys& keys = {}) {
    hubEvent(name, std::nullopt, keys);
}

inline void Event(std::string_view name, float sum, const Keys& keys = {}) {
    hubEvent(name, sum, keys);
}

// To the reporter, `AnalyticsManager`.

/// The reporter's object, while one is registered.
inline Port<Object*()> reporter{"analytics::reporter"};

inline Port<void()> OpenedSpinTheWheel{"analytics::OpenedSpinTheWheel"};
inline Port<void()> OpenedStore{"analytics::OpenedStore"};
inline Port<void(std::string_view rateValue)> Rate{"analytics::Rate"};

inline Port<void()> LevelStarted{"analytics::LevelStarted"};
/// With the running session's counts of its level: "failed_count", "escaped_count" and the rest.
inline Port<void(const std::map<std::string, int>& eventsDictionary)> LevelCompleted{"analytics::LevelCompleted"};
inline Port<void(float goalsCompletition)> LevelFailed{"analytics::LevelFailed"};
inline Port<void()> LevelQuit{"analytics::LevelQuit"};
inline Port<void()> Shuffled{"analytics::Shuffled"};
inline Port<void(std::string_view powerupName)> StartedPowerUP{"analytics::StartedPowerUP"};
inline Port<void(std::string_view powerupName)> CompletedPowerUP{"analytics::CompletedPowerUP"};

inline Port<void(std::string_view roomName)> RoomCompleted{"analytics::RoomCompleted"};
inline Port<void(std::string_view furnitureName, int option)> FurnitureApplied{"analytics::FurnitureApplied"};

inline Port<void(std::string_view offer)> OpenedPopupOffer{"analytics::OpenedPopupOffer"};
inline Port<void(std::string_view tier)> PurchaseItemClicked{"analytics::PurchaseItemClicked"};
inline Port<void(std::string_view product)> ProductPurchased{"analytics::ProductPurchased"};
inline Port<void(std::string_view text)> AdSpinRewarded{"analytics::AdSpinRewarded"};
inline Port<void(std::string_view text)> AdLivesRewarded{"analytics::AdLivesRewarded"};

}  // namespace lark::analytics
